#pragma once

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

// Placeholder until its services are built: it offers nothing and completes at once.
class FSMModule : public core::modules::BaseModule {
 public:
  static constexpr const char* MODULE_NAME = "FSMModule";

  FSMModule() { _info = std::make_unique<FSMModuleInfo>(MODULE_NAME); }
  void initialize(core::IApplicationContext* context, core::ParametersPtr parameters) override;
  std::string toString() const override { return "[object FSMModule]"; }
};

}  // namespace zandle::core::fsm
