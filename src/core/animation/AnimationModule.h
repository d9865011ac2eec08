/*
 * Declares the module that owns the skeleton manager and the info record giving its version and
 * dependency. The manager exists from initialize until destroy; outside that span getRealization
 * answers null for the skeleton interface.
 */
#pragma once

#include <memory>

#include "core/animation/skeleton/ISkeletonManager.h"
#include "core/modules/BaseModule.h"
#include "core/modules/BaseModuleInfo.h"

namespace zandle::core::animation {

class SkeletonManager;

class AnimationModuleInfo : public core::modules::BaseModuleInfo {
 public:
  explicit AnimationModuleInfo(const std::string& name) : BaseModuleInfo(name) {
    _version = VERSION;
    // initialize looks up the texture, resource and file managers in the context, so they have to
    // be on offer before this module starts.
    addDependency("AssetsModule");
  }

 protected:
  static constexpr const char* VERSION = "1.0.0";
};

// Offers the skeleton manager, whose clock advances on every frame of the native stage.
class AnimationModule : public core::modules::BaseModule {
 public:
  static constexpr const char* MODULE_NAME = "AnimationModule";
  static constexpr const char* INTERFACE_SKELETON = ISkeletonManager::QUALIFIED_NAME;
  // Parameter key of the native stage, held as a shared_ptr; the manager keeps it weakly.
  static constexpr const char* PARAM_STAGE = "stage";

  AnimationModule();
  ~AnimationModule() override;
  void initialize(core::IApplicationContext* context, core::ParametersPtr parameters) override;
  std::shared_ptr<core::IService> getRealization(const std::string& interfaceName) override;
  void destroy() override;
  std::string toString() const override { return "[object AnimationModule]"; }

 private:
  std::shared_ptr<SkeletonManager> _skeletonManager;
};

}  // namespace zandle::core::animation
