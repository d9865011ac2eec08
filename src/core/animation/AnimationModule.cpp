/*
 * Builds the skeleton manager from services found in the context and the native stage found in the
 * parameters, then reports the module ready. Whatever is not found stays null or empty and is
 * passed on so, since the manager checks for it at each use.
 */
#include "core/animation/AnimationModule.h"

#include "core/animation/skeleton/SkeletonManager.h"
#include "core/assets/fileManager/IFileManager.h"
#include "core/assets/resourceManager/IResourceManager.h"
#include "core/assets/textureManager/ITextureManager.h"
#include "core/common/ErrorLog.h"
#include "platform/NativeStage.h"

namespace zandle::core::animation {

AnimationModule::AnimationModule() {
  _info = std::make_unique<AnimationModuleInfo>(MODULE_NAME);
  _interfaces.push_back(INTERFACE_SKELETON);
}

AnimationModule::~AnimationModule() { destroy(); }

void AnimationModule::initialize(core::IApplicationContext* context, core::ParametersPtr parameters) {
  BaseModule::initialize(context, parameters);
  std::shared_ptr<assets::ITextureManager> textures;
  std::shared_ptr<assets::IResourceManager> resources;
  std::shared_ptr<assets::IFileManager> files;
  if (context) {
    textures = context->getRealization<assets::ITextureManager>();
    resources = context->getRealization<assets::IResourceManager>();
    files = context->getRealization<assets::IFileManager>();
  }
  std::weak_ptr<platform::NativeStage> stage;
  if (parameters) {
    if (const std::any* value = parameters->find(PARAM_STAGE)) {
      // The pointer form of any_cast gives null on another type instead of throwing. The value
      // must be held exactly as a shared_ptr to NativeStage; otherwise the stage stays empty and
      // no frame drives the clock.
      if (const auto* held = std::any_cast<std::shared_ptr<platform::NativeStage>>(value)) stage = *held;
    }
  }
  _skeletonManager = std::make_shared<SkeletonManager>(stage, resources, files, textures);
  // A separate step after make_shared, because the manager hands out weak_from_this, which is
  // empty inside a constructor.
  _skeletonManager->initialize();
  handleModuleInitialization();
}

std::shared_ptr<core::IService> AnimationModule::getRealization(const std::string& interfaceName) {
  if (interfaceName == INTERFACE_SKELETON) return _skeletonManager;
  ErrorLog::add("interface not registred");
  return nullptr;
}

void AnimationModule::destroy() {
  BaseModule::destroy();
  // The member is emptied before the manager is told to stop, so the destructor's call after an
  // explicit destroy finds null and skips it.
  if (auto manager = std::move(_skeletonManager)) manager->destroy();
}

}  // namespace zandle::core::animation
