#pragma once

#include "core/app/preloader/BaseApplicationPreloaderAction.h"

namespace zandle::core::app::preloader {

// Initialises the sound manager from the preloaded sound list. Until the sound manager exists it has
// nothing to do and completes at once.
class SoundManagerInitializationAction : public BaseApplicationPreloaderAction {
 public:
  static constexpr const char* ID = "action.soundManagerInitialization";
  SoundManagerInitializationAction() : BaseApplicationPreloaderAction(ID, 0.05) {}
};

}  // namespace zandle::core::app::preloader
