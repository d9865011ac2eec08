#pragma once

#include "core/modules/BaseModule.h"
#include "core/modules/BaseModuleInfo.h"

namespace zandle::core::ui::guiSystem {

class GuiModuleInfo : public core::modules::BaseModuleInfo {
 public:
  explicit GuiModuleInfo(const std::string& name) : BaseModuleInfo(name) {
    _version = VERSION;
    addDependency("EventBusModule");
  }

 protected:
  static constexpr const char* VERSION = "1.0.1 Dev";
};

// Placeholder until its services are built: it offers nothing and completes at once.
class GuiModule : public core::modules::BaseModule {
 public:
  static constexpr const char* MODULE_NAME = "GUI MODULE";

  GuiModule() { _info = std::make_unique<GuiModuleInfo>(MODULE_NAME); }
  void initialize(core::IApplicationContext* context, core::ParametersPtr parameters) override;
  std::string toString() const override { return "[object GuiModule]"; }
};

}  // namespace zandle::core::ui::guiSystem
