#pragma once

#include "core/modules/BaseModule.h"
#include "core/modules/BaseModuleInfo.h"

namespace zandle::core::storage {

class StorageModuleInfo : public core::modules::BaseModuleInfo {
 public:
  explicit StorageModuleInfo(const std::string& name) : BaseModuleInfo(name) {
    _version = VERSION;
  }

 protected:
  static constexpr const char* VERSION = "1.0.0 stable";
};

// Placeholder until its services are built: it offers nothing and completes at once.
class StorageModule : public core::modules::BaseModule {
 public:
  static constexpr const char* MODULE_NAME = "StorageModule";

  StorageModule() { _info = std::make_unique<StorageModuleInfo>(MODULE_NAME); }
  void initialize(core::IApplicationContext* context, core::ParametersPtr parameters) override;
  std::string toString() const override { return "[object StorageModule]"; }
};

}  // namespace zandle::core::storage
