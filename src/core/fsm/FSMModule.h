/*
 * Wires the state-machine factory into the module system: the info object names the modules this
 * one depends on, and the constructor publishes the factory's interface name. The factory pointer
 * starts out null and is held by shared pointer until `destroy` lets it go.
 */
#pragma once

#include <memory>

#include "core/fsm/DefaultFSMFactory.h"
#include "core/fsm/IFSMFactory.h"
#include "core/modules/BaseModule.h"
#include "core/modules/BaseModuleInfo.h"

namespace zandle::core::fsm {

class FSMModuleInfo : public core::modules::BaseModuleInfo {
 public:
  explicit FSMModuleInfo(const std::string& name) : BaseModuleInfo(name) {
    _version = VERSION;
    addDependency("EventBusModule");
    addDependency("PoolManagerModule");
  }

 protected:
  static constexpr const char* VERSION = "1.0.0 stable";
};

// Offers the state-machine factory, made from the bus and the pool manager of its two dependencies.
class FSMModule : public core::modules::BaseModule {
 public:
  static constexpr const char* MODULE_NAME = "FSMModule";
  static constexpr const char* INTERFACE_FSMFACTORY = IFSMFactory::QUALIFIED_NAME;

  FSMModule() {
    _info = std::make_unique<FSMModuleInfo>(MODULE_NAME);
    _interfaces.push_back(INTERFACE_FSMFACTORY);
  }
  void initialize(core::IApplicationContext* context, core::ParametersPtr parameters) override;
  std::shared_ptr<core::IService> getRealization(const std::string& interfaceName) override;
  // Drops this module's reference only; a factory that somebody else still holds lives on until
  // they release it.
  void destroy() override { factory_.reset(); }
  std::string toString() const override { return "[object FSMModule]"; }

 private:
  std::shared_ptr<DefaultFSMFactory> factory_;
};

}  // namespace zandle::core::fsm
