#pragma once

#include "core/app/preloader/BaseApplicationPreloaderAction.h"
#include "core/eventbus/Subscriptions.h"

namespace zandle::core::app::preloader {

// Initialises the sound manager from the preloaded sound list and goes on when it reports
// "soundmanagerevent.initialized". It never fails: without a usable list the game starts silent.
class SoundManagerInitializationAction : public BaseApplicationPreloaderAction {
 public:
  static constexpr const char* ID = "action.soundManagerInitialization";

  SoundManagerInitializationAction() : BaseApplicationPreloaderAction(ID, 0.05) {}
  void execute(IApplicationContext* context) override;

 protected:
  void handleExecutionCompleted() override;

 private:
  static constexpr const char* SOUNDS_CONFIG_PATH = "assets/config/sounds.xml";
  eventbus::Subscriptions subscriptions_;
};

}  // namespace zandle::core::app::preloader
