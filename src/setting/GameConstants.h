#pragma once

#include <optional>
#include <string>

#include "BuildSettings.h"
#include "setting/TextureSet.h"

namespace zandle::setting {

// The design size of the screen and the few run-time globals of the game.
class GameConstants {
 public:
  // The design size times the texture-set index.
  static int SCREEN_WIDTH() { return DESIGN_WIDTH * TextureSet::index(); }
  static int SCREEN_HEIGHT() { return DESIGN_HEIGHT * TextureSet::index(); }

  // The analytics id of the level being played; absent until the goals screen begins the first level.
  static inline std::optional<std::string> CURRENT_GAMEPLAY_ID;

  // The phone build's analytics ids and the service's base URL are build settings.
  static constexpr const char* ANDROID_APP_ID = BuildSettings::ANALYTICS_APP_ID;
  static constexpr const char* ANDROID_HOST_ID = BuildSettings::ANALYTICS_HOST_ID;
  static constexpr const char* XELOR_SERVER_URL = BuildSettings::ANALYTICS_BASE_URL;
  static inline bool IS_SECURE = false;
  static inline bool IS_WEB_MODE = false;

 private:
  static constexpr int DESIGN_WIDTH = 682;
  static constexpr int DESIGN_HEIGHT = 1024;
};

}  // namespace zandle::setting
