/*
 * Lets calling code name a sound by a compile-time constant, so a misspelt name stops the build,
 * where a misspelt id in a string literal would compile.
 */
#pragma once

namespace zandle::setting {

// The ids of the game's sounds, as "assets/config/sounds.xml" lists them.
class SoundConstants {
 public:
  static constexpr const char* SND_BUTTON_CLICK = "buttonClick";
  static constexpr const char* SND_APPLY_BOMB_POWERUP = "applyBombPowerup";
  // The constant's name and its id differ in wording here; the id is the part that has to match
  // the sound list.
  static constexpr const char* SND_TILES_COLLAPSED = "collapseTiles";
  static constexpr const char* SND_TILE_SELECT = "selectTile";
  static constexpr const char* SND_GOAL_ACHIEVED = "goalAchieved";
  static constexpr const char* SND_LEVEL_COMPLETED = "levelCompleted";
  static constexpr const char* SND_GAME_OVER = "gameOver";
  static constexpr const char* SND_BACKGROUND_MUSIC = "backgroundMusic";
  static constexpr const char* SND_TIMER_30_SECONDS_LEFT = "timer30sec";
  static constexpr const char* SND_TIMER_15_SECONDS_LEFT = "timer15sec";
  static constexpr const char* SND_BOMB_CHARGED = "bombCharged";
  static constexpr const char* SND_EMPTY_LINE = "emptyLine";
};

}  // namespace zandle::setting
