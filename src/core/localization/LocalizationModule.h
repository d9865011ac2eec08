#pragma once

#include "core/modules/BaseModule.h"
#include "core/modules/BaseModuleInfo.h"

namespace zandle::core::localization {

class LocalizationModuleInfo : public core::modules::BaseModuleInfo {
 public:
  explicit LocalizationModuleInfo(const std::string& name) : BaseModuleInfo(name) {
    _version = VERSION;
    addDependency("EventBusModule");
    addDependency("AssetsModule");
  }

 protected:
  static constexpr const char* VERSION = "1.0.2 dev";
};

// Placeholder until its services are built: it offers nothing and completes on the next turn of the loop, as it will once its files have loaded.
class LocalizationModule : public core::modules::BaseModule {
 public:
  static constexpr const char* MODULE_NAME = "LocalizationModule";

  LocalizationModule() { _info = std::make_unique<LocalizationModuleInfo>(MODULE_NAME); }
  void initialize(core::IApplicationContext* context, core::ParametersPtr parameters) override;
  std::string toString() const override { return "[object LocalizationModule]"; }
};

}  // namespace zandle::core::localization
