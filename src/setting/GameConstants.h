#pragma once

#include <optional>
#include <string>

namespace zandle::setting {

// The design size of the screen and the few run-time globals of the game.
class GameConstants {
 public:
  // The design size times the texture-set index.
  static int SCREEN_WIDTH() { return DESIGN_WIDTH * texturesSetIndex_; }
  static int SCREEN_HEIGHT() { return DESIGN_HEIGHT * texturesSetIndex_; }
  static void setTexturesSetIndex(int index) { texturesSetIndex_ = index; }

  // The analytics id of the level being played; absent until the goals screen begins the first level.
  static inline std::optional<std::string> CURRENT_GAMEPLAY_ID;

  static constexpr const char* ANDROID_APP_ID = "7e5b2d18-c6a3-41f7-9b2c-58e3f0a6d471";
  static constexpr const char* ANDROID_HOST_ID = "c48f2a65-9e3b-47d1-8a5f-0b63d7e21c94";
  static constexpr const char* IOS_APP_ID = "3d9a61f4-2b8e-4c57-a1d3-96f0e4b27c85";
  static constexpr const char* IOS_HOST_ID = "f1e47b93-5a2c-4d68-9e0b-7c35a8d1f246";

  // The analytics service's base URL, plain and secure; `IS_SECURE` picks the second.
  static constexpr const char* XELOR_SERVER_URL = "http://localhost:8125/";
  static constexpr const char* SECURE_XELOR_SERVER_URL = "https://localhost:8125/";
  static inline bool IS_SECURE = false;
  static inline bool IS_WEB_MODE = false;

 private:
  static constexpr int DESIGN_WIDTH = 682;
  static constexpr int DESIGN_HEIGHT = 1024;
  static inline int texturesSetIndex_ = 1;
};

}  // namespace zandle::setting
