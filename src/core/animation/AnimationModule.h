#pragma once

#include "core/modules/BaseModule.h"
#include "core/modules/BaseModuleInfo.h"

namespace zandle::core::animation {

class AnimationModuleInfo : public core::modules::BaseModuleInfo {
 public:
  explicit AnimationModuleInfo(const std::string& name) : BaseModuleInfo(name) {
    _version = VERSION;
    addDependency("AssetsModule");
  }

 protected:
  static constexpr const char* VERSION = "1.0.0";
};

// Placeholder until its services are built: it offers nothing and completes at once.
class AnimationModule : public core::modules::BaseModule {
 public:
  static constexpr const char* MODULE_NAME = "AnimationModule";

  AnimationModule() { _info = std::make_unique<AnimationModuleInfo>(MODULE_NAME); }
  void initialize(core::IApplicationContext* context, core::ParametersPtr parameters) override;
  std::string toString() const override { return "[object AnimationModule]"; }
};

}  // namespace zandle::core::animation
