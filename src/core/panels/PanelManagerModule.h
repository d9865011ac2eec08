#pragma once

#include "core/modules/BaseModule.h"
#include "core/modules/BaseModuleInfo.h"

namespace zandle::core::panels {

class PanelManagerModuleInfo : public core::modules::BaseModuleInfo {
 public:
  explicit PanelManagerModuleInfo(const std::string& name) : BaseModuleInfo(name) {
    _version = VERSION;
    addDependency("FSMModule");
  }

 protected:
  static constexpr const char* VERSION = "1.0.2 stable";
};

// Placeholder until its services are built: it offers nothing and completes at once.
class PanelManagerModule : public core::modules::BaseModule {
 public:
  static constexpr const char* MODULE_NAME = "PanelManagerModule";

  PanelManagerModule() { _info = std::make_unique<PanelManagerModuleInfo>(MODULE_NAME); }
  void initialize(core::IApplicationContext* context, core::ParametersPtr parameters) override;
  std::string toString() const override { return "[object PanelManagerModule]"; }
};

}  // namespace zandle::core::panels
