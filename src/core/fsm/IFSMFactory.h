#pragma once

#include <memory>
#include <string>

#include "core/IService.h"
#include "core/eventbus/ITovEventBus.h"
#include "core/fsm/IFSM.h"
#include "core/fsm/IFSMConfiguration.h"

namespace zandle::core::fsm {

class IFSMFactory : public virtual core::IService {
 public:
  static constexpr const char* QUALIFIED_NAME = "zandle.core.fsm.IFSMFactory";

  // A machine that has validated the configuration and entered its initial state (and whatever that
  // state's `enter` moved on to). The caller owns it.
  virtual std::shared_ptr<IFSM> createFSM(const std::string& name, IFSMConfiguration& configuration,
                                          const std::string& topic = eventbus::ITovEventBus::NO_TOPIC) = 0;
};

}  // namespace zandle::core::fsm
