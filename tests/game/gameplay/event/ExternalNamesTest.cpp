/*
 * Pins the literal text of storage keys, gameplay event types and bus topics. One test walks three
 * local tables that pair a constant with a string typed out by hand, and compares the characters.
 * The storage keys come first, together with the helpers that add cell indices to a key; then the
 * events, where the constant and the matching trait must agree on one text; then the topics. No
 * bus or store is involved, so the tables do not depend on one another. A deliberate rename has to
 * be made both in the constant and here.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/gameplay/event/EventBusConstants.h"
#include "game/gameplay/event/GameplayEvent.h"
#include "game/gameplay/event/GameplayEvents.h"
#include "setting/StorageConstants.h"

namespace zandle::game {
namespace {

using setting::StorageConstants;

// The names that outlive versions: the keys in players' stores and the event types and topics that
// screens and trackers hear. Each is checked against its text as written down, so that a rename in
// the code cannot pass unseen.
TEST(ExternalNamesTest, EveryStoredKeyAndEventTypeKeepsItsText) {
  // The texts must be typed out, not taken from the constants, or the check would compare a name
  // with itself. The loop sees what is listed and no more, so a new key is guarded from the moment
  // it gets a row here.
  const struct {
    // Named in code, so a constant that is removed or renamed stops the test from building, while
    // a changed value shows when it runs.
    const char* constant;
    // Matched letter for letter, case and punctuation included. A value saved under the old text
    // is not found under a new one, so a changed "stat.bestScore" would make a player's best score
    // look as if it had not been stored. Texts such as "board.tileAt" are the fixed front of a
    // key; the helper checks after the loop cover the full form.
    const char* text;
  } keys[] = {
      {StorageConstants::KEY_SETTINGS_IS_SOUND_MUTE, "settings.isSoundMute"},
      {StorageConstants::KEY_STAT_BEST_SCORE, "stat.bestScore"},
      {StorageConstants::KEY_STAT_HIGHEST_LEVEL, "stat.highestLevel"},
      {StorageConstants::KEY_STAT_BEST_LEVEL, "stat.bestLevel"},
      {StorageConstants::KEY_STAT_BEST_WORD, "stat.bestWord"},
      {StorageConstants::KEY_STAT_BEST_WORD_SCORE, "stat.bestWordScore"},
      {StorageConstants::KEY_STAT_CLEARED_LINES, "stat.clearedLines"},
      {StorageConstants::KEY_GAMEPLAYCONTROLLER_HAS_UNFINISHED_SESSION, "gameplayController.hasUnfinishedSession"},
      {StorageConstants::KEY_GAMEPLAYCONTROLLER_UNFINISHED_SESSION_TIMESTAMP,
       "gameplayController.unfinishedSessionTimestamp"},
      {StorageConstants::KEY_GAMEPLAYCONTROLLER_LEVELNUM, "gameplayController.levelNum"},
      {StorageConstants::KEY_GAMEPLAYCONTROLLER_ISGOALACHIEVED, "gameplayController.isGoalAchieved"},
      {StorageConstants::KEY_POWERUPMANAGER_BOMB_POWERUPS_COUNT, "powerupManager.bombPowerupsCount"},
      {StorageConstants::KEY_POWERUPMANAGER_IS_BOMB_POWERUP_CHARGER_ACTIVE,
       "powerupManager.isBombPowerupChargerActive"},
      {StorageConstants::KEY_POWERUPMANAGER_BOMB_POWERUP_CHARGER_SCORE_VALUE,
       "powerupManager.bombPowerupChargerScoreValue"},
      {StorageConstants::KEY_POWERUPMANAGER_PREV_GAME_SCORE, "powerupManager.prevGameScore"},
      {StorageConstants::KEY_POWERUPMANAGER_ARE_ALL_TILES_CLEAR, "powerupManager.areAllTilesClear"},
      {StorageConstants::KEY_GOALPROCESSOR_LAST_ACHIEVED_GOAL_INDEX, "goalProcessor.lastAchievedGoalIndex"},
      {StorageConstants::KEY_GOALPROCESSOR_IS_CURRENT_LEVEL_GOAL_ACHIEVED, "goalProcessor.isCurrentLevelGoalAchieved"},
      {StorageConstants::KEY_BOARD_TOP_EMPTY_ROWS_COUNT, "board.topEmtpyRowsCount"},
      {StorageConstants::KEY_BOARD_RIGHT_EMPTY_COLUMNS_COUNT, "board.rightEmptyColumnsCount"},
      {StorageConstants::KEY_BOARD_LEFT_EMPTY_COLUMNS_COUNT, "board.leftEmptyColumnsCount"},
      {StorageConstants::KEY_BOARD_GAME_SCORE, "board.gameScore"},
      {StorageConstants::KEY_BOARD_LEVEL_SCORE, "board.levelScore"},
      {StorageConstants::KEY_BOARD_BEST_WORD, "board.bestWord"},
      {StorageConstants::KEY_BOARD_BEST_WORD_SCORE, "board.bestWordScore"},
      {StorageConstants::KEY_BOARD_CURRENT_LEVEL, "board.currentLevel"},
      {StorageConstants::KEY_BOARD_ARE_ALL_TILES_CLEARED, "board.areAllTilesCleared"},
      {StorageConstants::KEY_BOARD_TILE_AT_PREFIX, "board.tileAt"},
      {StorageConstants::KEY_BOARDVIEW_EMPTYLINE_ROW_INDEX, "boardView.emptyLineRowIndex"},
      {StorageConstants::KEY_BOARDVIEW_EMPTYCOLUMN_FLAG, "boardView.emptyColumnFlag_"},
      {StorageConstants::KEY_BOARDVIEW_EMPTYTILECOVER_AT_PREFIX, "boardView.emptyTileCoverAt"},
      {StorageConstants::KEY_GUIMANAGER_LEVEL_GAMEPLAY_COMPLETED, "guiManager.isLevelGameplayCompleted"},
      {StorageConstants::KEY_GAMEPANEL_LEVEL_NUMBER, "gamePanel.levelNumber"},
      {StorageConstants::KEY_GAMEPANEL_LINES_TO_COMPLETE, "gamePanel.linesToComplete"},
      {StorageConstants::KEY_GAMEPANEL_BOMB_POWERUPS_COUNTER, "gamePanel.bombPowerupsCounter"},
      {StorageConstants::KEY_GAMEPANEL_HAS_NEW_ACHIEVEMENTS, "gamePanel.hasNewAchievements"},
      {StorageConstants::KEY_GAMEPANEL_SECONDS_LEFT, "gamePanel.secondsLeft"},
      {StorageConstants::KEY_GAMEPANEL_ARE_ALL_TILES_CLEARED, "gamePanel.areAllilesCleared"},
      {StorageConstants::KEY_GAMEPANEL_BOMB_CHARGE_INDICATOR_VISIBLE, "gamePanel.bombChargeIndicatorVisible"},
      {StorageConstants::KEY_GAMEPANEL_COMPLETED_LINES, "gamePanel.completedLines"},
      {StorageConstants::KEY_GAMEPANEL_GOAL_COMPLETED_SIGN_VISIBLE, "gamePanel.goalCompletedSignVisible"},
      {StorageConstants::KEY_GAMEPANEL_GOAL_PANE_VISIBLE, "gamePanel.goalPaneVisible"},
      {StorageConstants::KEY_GAMEPANEL_SCORE, "gamePanel.score"},
      {StorageConstants::KEY_GAMEPANEL_BOMB_CHARGE_INDICATOR_PROGRESS, "gamePanel.bombChargeIndicatorProgress"},
      {StorageConstants::KEY_GAMEPANEL_GOAL_COMPLETED_VISIBLE, "gamePanel.goalCompletedVisible"},
  };
  // `EXPECT_STREQ` compares the characters; `EXPECT_EQ` on two `const char*` would compare
  // addresses, which may differ for equal text. A mismatch does not end the loop, so one run
  // reports all the keys that changed.
  for (const auto& k : keys) EXPECT_STREQ(k.constant, k.text);
  // The two indices differ on purpose of the check: if the helper swapped them, the result would
  // be "board.tileAt_7_3" and the line would fail. Saved tiles are found again by this order.
  EXPECT_EQ(StorageConstants::tileAtKey(3, 7), "board.tileAt_3_7");
  // The listed text for this flag already ends in an underscore, so the number follows directly
  // and there is a single underscore before the 9. The tile and tile cover keys have none at the
  // end of their listed text and get one before each index.
  EXPECT_EQ(StorageConstants::emptyColumnFlagKey(9), "boardView.emptyColumnFlag_9");
  // Index 0 is written out like any other digit, without padding, so the first column gives "_0_9"
  // and not a shorter key.
  EXPECT_EQ(StorageConstants::emptyTileCoverAtKey(0, 9), "boardView.emptyTileCoverAt_0_9");

  // Each event type as its constant and its trait give it, and the topic it travels on.
  const struct {
    // The name used where an event is built by hand from its type, as the goal processor's tests
    // do with `GAMEPLAY_EMPTY_ROW_CREATED`.
    const char* constant;
    // The name that `send<T>` and `listen<T>` work with. If it drifted from the constant, an event
    // built from the constant would no longer reach a listener registered through the trait, and
    // the compiler would not notice.
    const char* traitType;
    // The topic that belongs to the trait. It matters as much as the type: a listener on one topic
    // does not hear an event of the right type that was sent without it.
    const char* traitTopic;
    // One expected text for both the constant and the trait. It cannot be worked out from the
    // constant's name: `GAMEPLAY_START_NEXT_LEVEL` is "event.gameplay.startNewLevel", and
    // `GAMEPLAY_TILE_FORCE_SELECTION_TO_REMOVE` has no "tile" in its text. Copy the text that is
    // in use when adding a row.
    const char* text;
    // The gameplay topic for all rows but two: the 30 and 15 second warnings travel without a
    // topic, so whoever wants them must listen without one as well.
    const char* topic;
  } events[] = {
      {GameplayEvent::GAMEPLAY_TILE_SELECTED, TileSelected::TYPE, TileSelected::TOPIC, "event.gameplay.tileSelected",
       "eventBus.topic.gameplay"},
      {GameplayEvent::GAMEPLAY_TILE_UNSELECTED, TileUnselected::TYPE, TileUnselected::TOPIC,
       "event.gameplay.tileUnselected", "eventBus.topic.gameplay"},
      {GameplayEvent::GAMEPLAY_TILE_STOP_SELECTION, TileStopSelection::TYPE, TileStopSelection::TOPIC,
       "event.gameplay.tileStopSelection", "eventBus.topic.gameplay"},
      {GameplayEvent::GAMEPLAY_TILE_SELECTED_AND_APPROVED, TileSelectedAndApproved::TYPE,
       TileSelectedAndApproved::TOPIC, "event.gameplay.tileSelectedAndApproved", "eventBus.topic.gameplay"},
      {GameplayEvent::GAMEPLAY_TILE_UNSELECTED_AND_APPROVED, TileUnselectedAndApproved::TYPE,
       TileUnselectedAndApproved::TOPIC, "event.gameplay.tileUnselectedAndApproved", "eventBus.topic.gameplay"},
      {GameplayEvent::GAMEPLAY_TILE_RESELECTED, TileReselected::TYPE, TileReselected::TOPIC,
       "event.gameplay.tileReselected", "eventBus.topic.gameplay"},
      {GameplayEvent::GAMEPLAY_TILE_UNDERTOUCH, TileUnderTouch::TYPE, TileUnderTouch::TOPIC,
       "event.gameplay.tileUnderTouch", "eventBus.topic.gameplay"},
      {GameplayEvent::GAMEPLAY_TILE_FORCE_SELECTION_TO_REMOVE, TileForceSelectionToRemove::TYPE,
       TileForceSelectionToRemove::TOPIC, "event.gameplay.forceSelectionToRemove", "eventBus.topic.gameplay"},
      {GameplayEvent::GAMEPLAY_WORD_SCORE_CHANGED, WordScoreChanged::TYPE, WordScoreChanged::TOPIC,
       "event.gameplay.wordScoreChanged", "eventBus.topic.gameplay"},
      {GameplayEvent::GAMEPLAY_GAME_SCORE_CHANGED, GameScoreChanged::TYPE, GameScoreChanged::TOPIC,
       "event.gameplay.gameScoreChanged", "eventBus.topic.gameplay"},
      {GameplayEvent::GAMEPLAY_WORD_COLLAPSED, WordCollapsed::TYPE, WordCollapsed::TOPIC,
       "event.gameplay.wordCollapsed", "eventBus.topic.gameplay"},
      {GameplayEvent::GAMEPLAY_TILES_MATCH_ANIMATION_COMPLETED, TilesMatchAnimationCompleted::TYPE,
       TilesMatchAnimationCompleted::TOPIC, "event.gameplay.tilesMatchAnimation.completed", "eventBus.topic.gameplay"},
      {GameplayEvent::GAMEPLAY_TILE_MOTION_COMPLETED, TileMotionCompleted::TYPE, TileMotionCompleted::TOPIC,
       "event.gameplay.tileMotionCompleted", "eventBus.topic.gameplay"},
      {GameplayEvent::GAMEPLAY_EMPTY_ROW_CREATED, EmptyRowCreated::TYPE, EmptyRowCreated::TOPIC,
       "event.gameplay.emptyRowCreated", "eventBus.topic.gameplay"},
      {GameplayEvent::GAMEPLAY_EMPTY_COLUMN_CREATED, EmptyColumnCreated::TYPE, EmptyColumnCreated::TOPIC,
       "event.gameplay.emptyColumnCreated", "eventBus.topic.gameplay"},
      {GameplayEvent::GAMEPLAY_GOAL_ACHIEVED, GoalAchieved::TYPE, GoalAchieved::TOPIC, "event.gameplay.goalAchieved",
       "eventBus.topic.gameplay"},
      {GameplayEvent::GAMEPLAY_ALL_TILES_CLEARED, AllTilesCleared::TYPE, AllTilesCleared::TOPIC,
       "event.gameplay.allTilesCleared", "eventBus.topic.gameplay"},
      {GameplayEvent::GAMEPLAY_TIME_OVER, TimeOver::TYPE, TimeOver::TOPIC, "event.gameplay.timeOver",
       "eventBus.topic.gameplay"},
      {GameplayEvent::GAMEPLAY_TIME_30_SECONDS_LEFT, Time30SecondsLeft::TYPE, Time30SecondsLeft::TOPIC,
       "event.gameplay.timer30sec", ""},
      {GameplayEvent::GAMEPLAY_TIME_15_SECONDS_LEFT, Time15SecondsLeft::TYPE, Time15SecondsLeft::TOPIC,
       "event.gameplay.timer15sec", ""},
      {GameplayEvent::GAMEPLAY_STARTED, GameplayStarted::TYPE, GameplayStarted::TOPIC, "event.gameplay.started",
       "eventBus.topic.gameplay"},
      {GameplayEvent::GAMEPLAY_PAUSED, GameplayPaused::TYPE, GameplayPaused::TOPIC, "event.gameplay.paused",
       "eventBus.topic.gameplay"},
      {GameplayEvent::GAMEPLAY_RESUMED, GameplayResumed::TYPE, GameplayResumed::TOPIC, "event.gameplay.resumed",
       "eventBus.topic.gameplay"},
      {GameplayEvent::GAMEPLAY_START_NEXT_LEVEL, StartNextLevel::TYPE, StartNextLevel::TOPIC,
       "event.gameplay.startNewLevel", "eventBus.topic.gameplay"},
      {GameplayEvent::GAMEPLAY_LEVEL_FINISHED, LevelFinished::TYPE, LevelFinished::TOPIC,
       "event.gameplay.levelFinished", "eventBus.topic.gameplay"},
      {GameplayEvent::GAMEPLAY_RESTART_GAME, RestartGame::TYPE, RestartGame::TOPIC, "event.gameplay.restartGame",
       "eventBus.topic.gameplay"},
      {GameplayEvent::GAMEPLAY_MIDROLL_AD_PAUSE, MidrollAdPause::TYPE, MidrollAdPause::TOPIC,
       "event.gameplay.midRollAdPause", "eventBus.topic.gameplay"},
      {GameplayEvent::GAMEPLAY_MIDROLL_AD_RESUME, MidrollAdResume::TYPE, MidrollAdResume::TOPIC,
       "event.gameplay.midRollAdResume", "eventBus.topic.gameplay"},
      {GameplayEvent::GAMEPLAY_POWERUP_ADDED_TO_INVENTORY, PowerupAddedToInventory::TYPE,
       PowerupAddedToInventory::TOPIC, "event.gameplay.powerup.added", "eventBus.topic.gameplay"},
      {GameplayEvent::GAMEPLAY_POWERUP_REMOVED_FROM_INVENTORY, PowerupRemovedFromInventory::TYPE,
       PowerupRemovedFromInventory::TOPIC, "event.gameplay.powerup.removed", "eventBus.topic.gameplay"},
      {GameplayEvent::GAMEPLAY_POWERUP_APPLIED, PowerupApplied::TYPE, PowerupApplied::TOPIC,
       "event.gameplay.powerup.applied", "eventBus.topic.gameplay"},
      {GameplayEvent::GAMEPLAY_POWERUP_CHARGING_STARTED, PowerupChargingStarted::TYPE, PowerupChargingStarted::TOPIC,
       "event.gameplay.powerup.chargingStarted", "eventBus.topic.gameplay"},
      {GameplayEvent::GAMEPLAY_POWERUP_CHARGING_PROGRESS, PowerupChargingProgress::TYPE, PowerupChargingProgress::TOPIC,
       "event.gameplay.powerup.chargingProgress", "eventBus.topic.gameplay"},
      {GameplayEvent::GAMEPLAY_POWERUP_CHARGING_FINISHED, PowerupChargingFinished::TYPE, PowerupChargingFinished::TOPIC,
       "event.gameplay.powerup.chargingFinished", "eventBus.topic.gameplay"},
      {GameplayEvent::GAMEPLAY_ACHIEVEMENT_COMPLETED, AchievementCompleted::TYPE, AchievementCompleted::TOPIC,
       "event.gameplay.achievement.completed", "eventBus.topic.gameplay"},
      {GameplayEvent::GAMEPLAY_SAVE_UNFINISHED_SESSION_STATE, SaveUnfinishedSessionState::TYPE,
       SaveUnfinishedSessionState::TOPIC, "event.gameplay.saveUnfinishedSessionState", "eventBus.topic.gameplay"},
      {GameplayEvent::GAMEPLAY_LOAD_UNFINISHED_SESSION_STATE, LoadUnfinishedSessionState::TYPE,
       LoadUnfinishedSessionState::TOPIC, "event.gameplay.loadUnfinishedSessionState", "eventBus.topic.gameplay"},
  };
  for (const auto& e : events) {
    // Constant and trait are both held to `e.text`, which also proves them equal to each other
    // without a third comparison.
    EXPECT_STREQ(e.constant, e.text);
    EXPECT_STREQ(e.traitType, e.text);
    // The event's text is added to the message because a failure here would print two topics, and
    // nearly all rows share the same one. The two checks above already show the event's name when
    // they fail.
    EXPECT_STREQ(e.traitTopic, e.topic) << e.text;
  }

  // The gameplay topic was checked above as the traits give it, and here as its own constant. The
  // screen and state machine topics appear in no event row, so this table is the place where they
  // are held.
  const struct {
    const char* constant;
    // As with the events, the text does not follow from the constant's name: one state machine
    // topic ends in "guiManager.fsm", the other in "gameFSM".
    const char* text;
  } topics[] = {
      {EventBusConstants::TOPIC_GAMEPLAY, "eventBus.topic.gameplay"},
      {EventBusConstants::TOPIC_GUI, "eventBus.topic.gui"},
      {EventBusConstants::TOPIC_GUIMANAGER_FSM, "eventBus.topic.guiManager.fsm"},
      {EventBusConstants::TOPIC_GAME_FSM, "eventBus.topic.gameFSM"},
  };
  // Needs no extra message, since a failure prints the topic's text, and that identifies the row.
  for (const auto& t : topics) EXPECT_STREQ(t.constant, t.text);
}

}  // namespace
}  // namespace zandle::game
