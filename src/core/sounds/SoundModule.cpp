/*
 * Builds the sound manager from the display scene's tweener, the standard random source and the
 * runtime's shared mixer, then hands it out by interface name.
 */
#include "core/sounds/SoundModule.h"

#include "core/sounds/SoundManager.h"
#include "display/Scene.h"
#include "platform/Runtime.h"

namespace zandle::core::sounds {

SoundModule::SoundModule() {
  _info = std::make_unique<SoundModuleInfo>(MODULE_NAME);
  _interfaces.push_back(INTERFACE_ISOUND_MANAGER);
}

void SoundModule::initialize(core::IApplicationContext* context, core::ParametersPtr parameters) {
  BaseModule::initialize(context, std::move(parameters));
  auto services = std::make_shared<SoundServices>();
  auto* scene = display::Scene::currentOrNull();
  if (scene) {
    // Passes the scene weakly beside its tweener, so `activeTweener` can notice when the scene has
    // gone.
    services->useTweenerOf(scene->weak_from_this(), scene->tweener());
  } else {
    // No display scene (a module test): fades and delayed calls wait on a tweener nothing advances.
    services->ownedTweener = std::make_shared<display::Tweener>();
    services->tweener = services->ownedTweener.get();
  }
  services->random = platform::Random::standard();
  services->mixer = platform::Runtime::current().audio().sharedMixer();
  // The manager receives the services as pointer to const, so they must be filled in before this
  // call.
  manager_ = SoundManager::create(context, std::move(services));
  // Comes last, so `manager_` is already set when initialization is reported.
  handleModuleInitialization();
}

std::shared_ptr<IService> SoundModule::getRealization(const std::string& interfaceName) {
  // Before `initialize` has run this returns null, just as an unknown interface name does.
  if (interfaceName == INTERFACE_ISOUND_MANAGER) return manager_;
  return nullptr;
}

}  // namespace zandle::core::sounds
