/*
 * Pairs the text keys of the saved game with the values to fall back on when nothing is stored,
 * and builds the keys that carry a board position. The fixed keys and defaults are compile-time
 * constants, while the key builders return a new string on each call. Nothing here touches the
 * store itself: callers hand it a key and, when loading, a default. Saved data is found again by
 * the exact key text, so changing a value cuts the game off from what earlier runs stored, while
 * renaming a constant does not.
 */
#pragma once

#include <string>

namespace zandle::setting {

// The keys of the local store "brimholt" that the game writes, each with its default. The spellings
// are the stored keys and stay as they are ("board.topEmtpyRowsCount", "gamePanel.areAllilesCleared").
// A default of null is the store's null value; the achievement keys are built by the achievements.
class StorageConstants {
 public:
  // Settings and statistics, kept across games and runs.
  static constexpr const char* KEY_SETTINGS_IS_SOUND_MUTE = "settings.isSoundMute";
  static constexpr bool DEFAULT_SETTINGS_IS_SOUND_MUTE = false;
  static constexpr const char* KEY_STAT_BEST_SCORE = "stat.bestScore";
  static constexpr int DEFAULT_STAT_BEST_SCORE = 0;
  static constexpr const char* KEY_STAT_HIGHEST_LEVEL = "stat.highestLevel";
  // The level statistics start at 1 where the scores and counts start at 0, so a player without
  // saved statistics reads as having reached level 1, not level 0.
  static constexpr int DEFAULT_STAT_HIGHEST_LEVEL = 1;
  static constexpr const char* KEY_STAT_BEST_LEVEL = "stat.bestLevel";
  static constexpr int DEFAULT_STAT_BEST_LEVEL = 1;
  static constexpr const char* KEY_STAT_BEST_WORD = "stat.bestWord";
  static constexpr const char* DEFAULT_STAT_BEST_WORD = "";
  // The word and its score are two separate entries, so code that stores a new best has to write
  // both, or the pair no longer belongs together.
  static constexpr const char* KEY_STAT_BEST_WORD_SCORE = "stat.bestWordScore";
  static constexpr int DEFAULT_STAT_BEST_WORD_SCORE = 0;
  static constexpr const char* KEY_STAT_CLEARED_LINES = "stat.clearedLines";
  static constexpr int DEFAULT_STAT_CLEARED_LINES = 0;

  // Which run owns the unfinished game.
  static constexpr const char* KEY_GAMEPLAYCONTROLLER_HAS_UNFINISHED_SESSION =
      "gameplayController.hasUnfinishedSession";
  // False makes a store without a saved game offer nothing to resume; GUIManager tests this key
  // before it restores its own state.
  static constexpr bool DEFAULT_GAMEPLAYCONTROLLER_HAS_UNFINISHED_SESSION = false;
  static constexpr const char* KEY_GAMEPLAYCONTROLLER_UNFINISHED_SESSION_TIMESTAMP =
      "gameplayController.unfinishedSessionTimestamp";
  // A double holds whole numbers exactly up to 2^53, far past the range of a 32-bit int. The -1
  // lies below a time counted upwards from zero, so it can stand for "no session".
  static constexpr double DEFAULT_GAMEPLAYCONTROLLER_UNFINISHED_SESSION_TIMESTAMP = -1;

  // The unfinished game's state.
  static constexpr const char* KEY_GAMEPLAYCONTROLLER_LEVELNUM = "gameplayController.levelNum";
  // This level number falls back to 1, while "board.currentLevel" below falls back to 0. They are
  // separate entries with different defaults, so one must not be used in place of the other.
  static constexpr int DEFAULT_GAMEPLAYCONTROLLER_LEVELNUM = 1;
  static constexpr const char* KEY_GAMEPLAYCONTROLLER_ISGOALACHIEVED = "gameplayController.isGoalAchieved";
  static constexpr bool DEFAULT_GAMEPLAYCONTROLLER_ISGOALACHIEVED = false;

  static constexpr const char* KEY_POWERUPMANAGER_BOMB_POWERUPS_COUNT = "powerupManager.bombPowerupsCount";
  static constexpr int DEFAULT_POWERUPMANAGER_BOMB_POWERUPS_COUNT = 0;
  static constexpr const char* KEY_POWERUPMANAGER_IS_BOMB_POWERUP_CHARGER_ACTIVE =
      "powerupManager.isBombPowerupChargerActive";
  static constexpr bool DEFAULT_POWERUPMANAGER_IS_BOMB_POWERUP_CHARGER_ACTIVE = false;
  static constexpr const char* KEY_POWERUPMANAGER_BOMB_POWERUP_CHARGER_SCORE_VALUE =
      "powerupManager.bombPowerupChargerScoreValue";
  static constexpr int DEFAULT_POWERUPMANAGER_BOMB_POWERUP_CHARGER_SCORE_VALUE = 0;
  static constexpr const char* KEY_POWERUPMANAGER_PREV_GAME_SCORE = "powerupManager.prevGameScore";
  // Matches the default of "board.gameScore", so with neither entry stored the two scores agree
  // and their difference is 0.
  static constexpr int DEFAULT_POWERUPMANAGER_PREV_GAME_SCORE = 0;
  static constexpr const char* KEY_POWERUPMANAGER_ARE_ALL_TILES_CLEAR = "powerupManager.areAllTilesClear";
  static constexpr bool DEFAULT_POWERUPMANAGER_ARE_ALL_TILES_CLEAR = false;

  static constexpr const char* KEY_GOALPROCESSOR_LAST_ACHIEVED_GOAL_INDEX = "goalProcessor.lastAchievedGoalIndex";
  // One below the first index of a zero-based list: index 0 stays free to mean a goal that was
  // achieved, and adding 1 to the default gives 0, the first goal.
  static constexpr int DEFAULT_GOALPROCESSOR_LAST_ACHIEVED_GOAL_INDEX = -1;
  static constexpr const char* KEY_GOALPROCESSOR_IS_CURRENT_LEVEL_GOAL_ACHIEVED =
      "goalProcessor.isCurrentLevelGoalAchieved";
  static constexpr bool DEFAULT_GOALPROCESSOR_IS_CURRENT_LEVEL_GOAL_ACHIEVED = false;

  static constexpr const char* KEY_BOARD_TOP_EMPTY_ROWS_COUNT = "board.topEmtpyRowsCount";
  static constexpr int DEFAULT_BOARD_TOP_EMPTY_ROWS_COUNT = 0;
  static constexpr const char* KEY_BOARD_RIGHT_EMPTY_COLUMNS_COUNT = "board.rightEmptyColumnsCount";
  static constexpr int DEFAULT_BOARD_RIGHT_EMPTY_COLUMNS_COUNT = 0;
  static constexpr const char* KEY_BOARD_LEFT_EMPTY_COLUMNS_COUNT = "board.leftEmptyColumnsCount";
  static constexpr int DEFAULT_BOARD_LEFT_EMPTY_COLUMNS_COUNT = 0;
  static constexpr const char* KEY_BOARD_GAME_SCORE = "board.gameScore";
  static constexpr int DEFAULT_BOARD_GAME_SCORE = 0;
  static constexpr const char* KEY_BOARD_LEVEL_SCORE = "board.levelScore";
  static constexpr int DEFAULT_BOARD_LEVEL_SCORE = 0;
  static constexpr const char* KEY_BOARD_BEST_WORD = "board.bestWord";  // default null
  static constexpr const char* KEY_BOARD_BEST_WORD_SCORE = "board.bestWordScore";
  static constexpr int DEFAULT_BOARD_BEST_WORD_SCORE = 0;
  static constexpr const char* KEY_BOARD_CURRENT_LEVEL = "board.currentLevel";
  static constexpr int DEFAULT_BOARD_CURRENT_LEVEL = 0;
  static constexpr const char* KEY_BOARD_ARE_ALL_TILES_CLEARED = "board.areAllTilesCleared";
  static constexpr bool DEFAULT_BOARD_ARE_ALL_TILES_CLEARED = false;
  // "board.tileAt_<column>_<row>": the cell's letter, default null.
  static constexpr const char* KEY_BOARD_TILE_AT_PREFIX = "board.tileAt";

  static constexpr const char* KEY_BOARDVIEW_EMPTYLINE_ROW_INDEX = "boardView.emptyLineRowIndex";
  // Row 0 is a real row, so 0 could not mean "no row"; -1 lies outside the row numbers.
  static constexpr int DEFAULT_BOARDVIEW_EMPTYLINE_ROW_INDEX = -1;
  // "boardView.emptyColumnFlag_<column>", default false.
  static constexpr const char* KEY_BOARDVIEW_EMPTYCOLUMN_FLAG = "boardView.emptyColumnFlag_";
  static constexpr bool DEFAULT_BOARDVIEW_EMPTYCOLUMN_FLAG = false;
  // "boardView.emptyTileCoverAt_<column>_<row>", default true.
  static constexpr const char* KEY_BOARDVIEW_EMPTYTILECOVER_AT_PREFIX = "boardView.emptyTileCoverAt";
  // One of the two flags here that default to true. A cell with no entry reads as covered, so a
  // cell whose cover is gone needs a stored false.
  static constexpr bool DEFAULT_BOARDVIEW_EMPTYTILECOVER_AT = true;

  static constexpr const char* KEY_GUIMANAGER_LEVEL_GAMEPLAY_COMPLETED = "guiManager.isLevelGameplayCompleted";
  // GUIManager passes its own literal false when it loads this key, so changing the value here
  // alone does not change what it restores.
  static constexpr bool DEFAULT_GUIMANAGER_LEVEL_GAMEPLAY_COMPLETED = false;

  static constexpr const char* KEY_GAMEPANEL_LEVEL_NUMBER = "gamePanel.levelNumber";
  static constexpr int DEFAULT_GAMEPANEL_LEVEL_NUMBER = 1;
  static constexpr const char* KEY_GAMEPANEL_LINES_TO_COMPLETE = "gamePanel.linesToComplete";
  // A goal asks for 1 to 10 lines, so the fallback is the smallest real goal and not 0.
  static constexpr int DEFAULT_GAMEPANEL_LINES_TO_COMPLETE = 1;
  static constexpr const char* KEY_GAMEPANEL_BOMB_POWERUPS_COUNTER = "gamePanel.bombPowerupsCounter";
  static constexpr int DEFAULT_GAMEPANEL_BOMB_POWERUPS_COUNTER = 0;
  static constexpr const char* KEY_GAMEPANEL_HAS_NEW_ACHIEVEMENTS = "gamePanel.hasNewAchievements";
  static constexpr bool DEFAULT_GAMEPANEL_HAS_NEW_ACHIEVEMENTS = false;
  // Its default is the level's countdown length, which the in-game screen passes.
  static constexpr const char* KEY_GAMEPANEL_SECONDS_LEFT = "gamePanel.secondsLeft";
  static constexpr const char* KEY_GAMEPANEL_ARE_ALL_TILES_CLEARED = "gamePanel.areAllilesCleared";
  static constexpr bool DEFAULT_GAMEPANEL_ARE_ALL_TILES_CLEARED = false;
  static constexpr const char* KEY_GAMEPANEL_BOMB_CHARGE_INDICATOR_VISIBLE = "gamePanel.bombChargeIndicatorVisible";
  static constexpr bool DEFAULT_GAMEPANEL_BOMB_CHARGE_INDICATOR_VISIBLE = false;
  static constexpr const char* KEY_GAMEPANEL_COMPLETED_LINES = "gamePanel.completedLines";
  static constexpr int DEFAULT_GAMEPANEL_COMPLETED_LINES = 0;
  static constexpr const char* KEY_GAMEPANEL_GOAL_COMPLETED_SIGN_VISIBLE = "gamePanel.goalCompletedSignVisible";
  static constexpr bool DEFAULT_GAMEPANEL_GOAL_COMPLETED_SIGN_VISIBLE = false;
  static constexpr const char* KEY_GAMEPANEL_GOAL_PANE_VISIBLE = "gamePanel.goalPaneVisible";
  // The opposite of the completed sign's default above: with nothing stored, the goal pane shows
  // and the sign does not.
  static constexpr bool DEFAULT_GAMEPANEL_GOAL_PANE_VISIBLE = true;
  static constexpr const char* KEY_GAMEPANEL_SCORE = "gamePanel.score";
  static constexpr int DEFAULT_GAMEPANEL_SCORE = 0;
  static constexpr const char* KEY_GAMEPANEL_BOMB_CHARGE_INDICATOR_PROGRESS = "gamePanel.bombChargeIndicatorProgress";
  // The type is double so that the progress can be a fraction, whereas the charger's score value
  // above is an int.
  static constexpr double DEFAULT_GAMEPANEL_BOMB_CHARGE_INDICATOR_PROGRESS = 0;
  // Written and never read, so it has no default.
  static constexpr const char* KEY_GAMEPANEL_GOAL_COMPLETED_VISIBLE = "gamePanel.goalCompletedVisible";

  // The per-cell and per-column keys: "board.tileAt_3_9", "boardView.emptyColumnFlag_3",
  // "boardView.emptyTileCoverAt_3_9".
  static std::string tileAtKey(int column, int row) { return cellKey(KEY_BOARD_TILE_AT_PREFIX, column, row); }
  // Does not go through cellKey: this prefix already ends in an underscore, and the helper would
  // add a second one.
  static std::string emptyColumnFlagKey(int column) {
    return std::string(KEY_BOARDVIEW_EMPTYCOLUMN_FLAG) + std::to_string(column);
  }
  // Column and row are both ints, so swapped arguments still compile but name another cell: (3, 9)
  // and (9, 3) give different keys.
  static std::string emptyTileCoverAtKey(int column, int row) {
    return cellKey(KEY_BOARDVIEW_EMPTYTILECOVER_AT_PREFIX, column, row);
  }

 private:
  // Writes the column first, then the row, as plain decimals without padding. The underscore
  // between them keeps cells apart: without it, (1, 11) and (11, 1) would both end in "111". The
  // indices are not checked, so a position off the board still yields a key.
  static std::string cellKey(const char* prefix, int column, int row) {
    // The prefix is wrapped in a std::string first because + cannot join two character pointers;
    // the rest of the chain then appends to that string.
    return std::string(prefix) + "_" + std::to_string(column) + "_" + std::to_string(row);
  }
};

}  // namespace zandle::setting
