#pragma once

#include "core/modules/BaseModule.h"
#include "core/modules/BaseModuleInfo.h"

namespace zandle::core::poolmanager {

class PoolManagerModuleInfo : public core::modules::BaseModuleInfo {
 public:
  explicit PoolManagerModuleInfo(const std::string& name) : BaseModuleInfo(name) {
    _version = VERSION;
  }

 protected:
  static constexpr const char* VERSION = "1.0.0";
};

// Placeholder until its services are built: it offers nothing and completes at once.
class PoolManagerModule : public core::modules::BaseModule {
 public:
  static constexpr const char* MODULE_NAME = "PoolManagerModule";

  PoolManagerModule() { _info = std::make_unique<PoolManagerModuleInfo>(MODULE_NAME); }
  void initialize(core::IApplicationContext* context, core::ParametersPtr parameters) override;
  std::string toString() const override { return "[object PoolManagerModule]"; }
};

}  // namespace zandle::core::poolmanager
