#pragma once

#include "core/modules/BaseModule.h"
#include "core/modules/BaseModuleInfo.h"

namespace zandle::core::assets {

class AssetsModuleInfo : public core::modules::BaseModuleInfo {
 public:
  explicit AssetsModuleInfo(const std::string& name) : BaseModuleInfo(name) {
    _version = VERSION;
  }

 protected:
  static constexpr const char* VERSION = "1.0.7 dev";
};

// Placeholder until its services are built: it offers nothing and completes at once.
class AssetsModule : public core::modules::BaseModule {
 public:
  static constexpr const char* MODULE_NAME = "AssetsModule";

  AssetsModule() { _info = std::make_unique<AssetsModuleInfo>(MODULE_NAME); }
  void initialize(core::IApplicationContext* context, core::ParametersPtr parameters) override;
  std::string toString() const override { return "[object AssetsModule]"; }
};

}  // namespace zandle::core::assets
