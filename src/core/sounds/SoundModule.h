/*
 * Wraps the sound manager as an application module: the constructor registers the interface name,
 * `initialize` creates the manager, and `getRealization` gives it out under that same name.
 */
#pragma once

#include <memory>

#include "core/modules/BaseModule.h"
#include "core/modules/BaseModuleInfo.h"
#include "core/sounds/ISoundManager.h"
#include "core/sounds/SoundServices.h"
#include "display/Tweener.h"

namespace zandle::core::sounds {

// A forward declaration is enough for the `shared_ptr` member and keeps the manager's header out
// of this one.
class SoundManager;

class SoundModuleInfo : public core::modules::BaseModuleInfo {
 public:
  static constexpr const char* VERSION_1_0_3 = "1.0.3";

  explicit SoundModuleInfo(const std::string& name) : BaseModuleInfo(name) {
    _version = VERSION;
    // The dependency is given by module name, so this string must match the name that module uses.
    addDependency("AssetsModule");
  }

 protected:
  static constexpr const char* VERSION = "1.0.3";
};

// Offers the sound manager, which plays on the runtime's audio device with the display scene's
// tweening library.
class SoundModule : public core::modules::BaseModule {
 public:
  static constexpr const char* MODULE_NAME = "SoundManagerModule";
  static constexpr const char* INTERFACE_ISOUND_MANAGER = ISoundManager::QUALIFIED_NAME;

  SoundModule();
  void initialize(core::IApplicationContext* context, core::ParametersPtr parameters) override;
  std::shared_ptr<IService> getRealization(const std::string& interfaceName) override;
  std::string toString() const override { return "[object SoundModule]"; }

 private:
  // Null until `initialize` runs. Ownership is shared with callers of `getRealization`, so the
  // manager can outlive the module.
  std::shared_ptr<SoundManager> manager_;
};

}  // namespace zandle::core::sounds
