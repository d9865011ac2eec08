#pragma once

#include "core/app/preloader/BaseApplicationPreloaderAction.h"

namespace zandle::app {

// The game's preloading step: its atlases and fonts. Until the texture manager exists it completes at once.
class LoadTextureAction : public core::app::preloader::BaseApplicationPreloaderAction {
 public:
  static constexpr const char* ID = "action.loadTextures";
  LoadTextureAction() : BaseApplicationPreloaderAction(ID, 0.1) {}
};

}  // namespace zandle::app
