#pragma once

#include <memory>
#include <string>

#include "core/fsm/IFSMConfiguration.h"
#include "core/fsm/IState.h"

namespace zandle::core::fsm {

// A named machine that moves only along its table of transitions, by state name.
class IFSM {
 public:
  virtual ~IFSM() = default;
  virtual void initialaize(IFSMConfiguration& configuration) = 0;
  virtual const std::string& getName() const = 0;
  virtual std::shared_ptr<IState> getCurrentState() const = 0;
  // Gives the target, which a nested move from its `enter` may already have left.
  virtual std::shared_ptr<IState> goToState(const std::string& stateName) = 0;
  virtual std::shared_ptr<IState> getStateByName(const std::string& stateName) const = 0;
};

}  // namespace zandle::core::fsm
