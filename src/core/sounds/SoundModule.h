#pragma once

#include "core/modules/BaseModule.h"
#include "core/modules/BaseModuleInfo.h"

namespace zandle::core::sounds {

class SoundModuleInfo : public core::modules::BaseModuleInfo {
 public:
  explicit SoundModuleInfo(const std::string& name) : BaseModuleInfo(name) {
    _version = VERSION;
    addDependency("AssetsModule");
  }

 protected:
  static constexpr const char* VERSION = "1.0.3";
};

// Placeholder until its services are built: it offers nothing and completes at once.
class SoundModule : public core::modules::BaseModule {
 public:
  static constexpr const char* MODULE_NAME = "SoundManagerModule";

  SoundModule() { _info = std::make_unique<SoundModuleInfo>(MODULE_NAME); }
  void initialize(core::IApplicationContext* context, core::ParametersPtr parameters) override;
  std::string toString() const override { return "[object SoundModule]"; }
};

}  // namespace zandle::core::sounds
