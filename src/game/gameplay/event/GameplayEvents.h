/*
 * Ties each gameplay event type to its topic and payload at compile time. A trait inherits TOPIC,
 * Event and Payload from one of two templates and adds its TYPE from the GameplayEvent constants,
 * so code that takes a trait as a template argument finds all four names in one place. The traits
 * hold no data and are used as types only. To change what an event carries, change the template
 * argument here, and sender and listeners then follow the same type.
 */
#pragma once

#include <memory>

#include "core/eventbus/ITovEventBus.h"
#include "game/gameplay/event/EventBusConstants.h"
#include "game/gameplay/event/GameplayEvent.h"
#include "game/gameplay/event/IGameResult.h"
#include "game/gameplay/event/LevelInfo.h"
#include "game/gameplay/event/Rectangle.h"
#include "game/gameplay/event/WordInfo.h"
#include "game/gameplay/goal/IGoal.h"
#include "game/gameplay/powerup/IPowerup.h"
#include "game/gameplay/tile/ITile.h"

namespace zandle::game {

// The name is enough, as the trait below only puts it inside a shared_ptr; code that uses the
// achievement needs its full header.
class IAchievement;

// One trait per gameplay event type: its type text, its topic and the one payload type it carries, so
// that `core::eventbus::send<GameScoreChanged>(bus, score)` and
// `subscriptions.listen<GameScoreChanged>(owner, &Owner::onScore)` agree on the payload at compile time.
template <class P>
struct OnGameplayTopic {
  // The default for gameplay traits; a listener on another topic needs a trait with another TOPIC.
  static constexpr const char* TOPIC = EventBusConstants::TOPIC_GAMEPLAY;
  using Event = GameplayEvent;
  using Payload = P;
};

// The countdown warnings travel without a topic, so no gameplay listener hears them.
template <class P>
struct WithoutTopic {
  // Offers the same names as OnGameplayTopic, so a trait changes between the two just by changing
  // its base.
  static constexpr const char* TOPIC = core::eventbus::ITovEventBus::NO_TOPIC;
  using Event = GameplayEvent;
  using Payload = P;
};

// A touch on a tile, and the board's answer.
struct TileSelected : OnGameplayTopic<std::shared_ptr<ITile>> {
  // The payload is the shared_ptr itself, so a listener that copies it keeps the tile alive after
  // the event is gone.
  static constexpr const char* TYPE = GameplayEvent::GAMEPLAY_TILE_SELECTED;
};
struct TileUnselected : OnGameplayTopic<std::shared_ptr<ITile>> {
  static constexpr const char* TYPE = GameplayEvent::GAMEPLAY_TILE_UNSELECTED;
};
struct TileStopSelection : OnGameplayTopic<std::shared_ptr<ITile>> {
  static constexpr const char* TYPE = GameplayEvent::GAMEPLAY_TILE_STOP_SELECTION;
};
// A type of its own with the same payload as TileSelected, so a listener can follow the answer
// without hearing the raw touch.
struct TileSelectedAndApproved : OnGameplayTopic<std::shared_ptr<ITile>> {
  static constexpr const char* TYPE = GameplayEvent::GAMEPLAY_TILE_SELECTED_AND_APPROVED;
};
struct TileUnselectedAndApproved : OnGameplayTopic<std::shared_ptr<ITile>> {
  static constexpr const char* TYPE = GameplayEvent::GAMEPLAY_TILE_UNSELECTED_AND_APPROVED;
};
// A void payload means that the event carries nothing, so a listener has to get the tile from
// elsewhere.
struct TileReselected : OnGameplayTopic<void> {
  static constexpr const char* TYPE = GameplayEvent::GAMEPLAY_TILE_RESELECTED;
};
struct TileUnderTouch : OnGameplayTopic<void> {
  static constexpr const char* TYPE = GameplayEvent::GAMEPLAY_TILE_UNDERTOUCH;
};
// Carries no tile either, unlike the select and unselect events above.
struct TileForceSelectionToRemove : OnGameplayTopic<void> {
  static constexpr const char* TYPE = GameplayEvent::GAMEPLAY_TILE_FORCE_SELECTION_TO_REMOVE;
};

// Words and scores.
struct WordScoreChanged : OnGameplayTopic<WordInfo> {
  // Carried by value, so the event has its own WordInfo apart from the sender's.
  static constexpr const char* TYPE = GameplayEvent::GAMEPLAY_WORD_SCORE_CHANGED;
};
// The game score.
struct GameScoreChanged : OnGameplayTopic<int> {
  static constexpr const char* TYPE = GameplayEvent::GAMEPLAY_GAME_SCORE_CHANGED;
};
// Around the submitted tiles, in tile-layer units.
struct WordCollapsed : OnGameplayTopic<Rectangle> {
  static constexpr const char* TYPE = GameplayEvent::GAMEPLAY_WORD_COLLAPSED;
};

// The board's animations and motion.
struct TilesMatchAnimationCompleted : OnGameplayTopic<void> {
  static constexpr const char* TYPE = GameplayEvent::GAMEPLAY_TILES_MATCH_ANIMATION_COMPLETED;
};
// Says that motion is complete without naming a tile, as there is no payload.
struct TileMotionCompleted : OnGameplayTopic<void> {
  static constexpr const char* TYPE = GameplayEvent::GAMEPLAY_TILE_MOTION_COMPLETED;
};
// The level's total of cleared lines.
struct EmptyRowCreated : OnGameplayTopic<int> {
  static constexpr const char* TYPE = GameplayEvent::GAMEPLAY_EMPTY_ROW_CREATED;
};
// Has the same int payload as the row event, so only the trait tells the two apart.
struct EmptyColumnCreated : OnGameplayTopic<int> {
  static constexpr const char* TYPE = GameplayEvent::GAMEPLAY_EMPTY_COLUMN_CREATED;
};
// The next level's goal; null after the last one.
struct GoalAchieved : OnGameplayTopic<std::shared_ptr<const IGoal>> {
  // The const is part of the payload type: a shared_ptr to a non-const IGoal in the event would
  // not be found under this one. Listeners must test for null before reading the goal.
  static constexpr const char* TYPE = GameplayEvent::GAMEPLAY_GOAL_ACHIEVED;
};
struct AllTilesCleared : OnGameplayTopic<void> {
  static constexpr const char* TYPE = GameplayEvent::GAMEPLAY_ALL_TILES_CLEARED;
};

// The countdown.
struct TimeOver : OnGameplayTopic<void> {
  static constexpr const char* TYPE = GameplayEvent::GAMEPLAY_TIME_OVER;
};
// A listener subscribed to the gameplay topic does not get this, so moving it to OnGameplayTopic
// would change who hears it.
struct Time30SecondsLeft : WithoutTopic<void> {
  static constexpr const char* TYPE = GameplayEvent::GAMEPLAY_TIME_30_SECONDS_LEFT;
};
struct Time15SecondsLeft : WithoutTopic<void> {
  static constexpr const char* TYPE = GameplayEvent::GAMEPLAY_TIME_15_SECONDS_LEFT;
};

// The run of play.
struct GameplayStarted : OnGameplayTopic<void> {
  static constexpr const char* TYPE = GameplayEvent::GAMEPLAY_STARTED;
};
struct GameplayPaused : OnGameplayTopic<void> {
  static constexpr const char* TYPE = GameplayEvent::GAMEPLAY_PAUSED;
};
struct GameplayResumed : OnGameplayTopic<void> {
  static constexpr const char* TYPE = GameplayEvent::GAMEPLAY_RESUMED;
};
// The level's data travels inside the event by value, so a listener need not ask the sender for
// it.
struct StartNextLevel : OnGameplayTopic<LevelInfo> {
  static constexpr const char* TYPE = GameplayEvent::GAMEPLAY_START_NEXT_LEVEL;
};
// The result is shared and not const, so a change made by one listener is seen by the others that
// hold it.
struct LevelFinished : OnGameplayTopic<std::shared_ptr<IGameResult>> {
  static constexpr const char* TYPE = GameplayEvent::GAMEPLAY_LEVEL_FINISHED;
};
struct RestartGame : OnGameplayTopic<void> {
  static constexpr const char* TYPE = GameplayEvent::GAMEPLAY_RESTART_GAME;
};
// Separate from GameplayPaused, so a listener that must react to both kinds of pause has to
// subscribe to both; the same goes for the resume below.
struct MidrollAdPause : OnGameplayTopic<void> {
  static constexpr const char* TYPE = GameplayEvent::GAMEPLAY_MIDROLL_AD_PAUSE;
};
struct MidrollAdResume : OnGameplayTopic<void> {
  static constexpr const char* TYPE = GameplayEvent::GAMEPLAY_MIDROLL_AD_RESUME;
};

// Power-ups: the kind, the bomb's kind while charging, the charge over the bomb charge score.
struct PowerupAddedToInventory : OnGameplayTopic<PowerupKind> {
  static constexpr const char* TYPE = GameplayEvent::GAMEPLAY_POWERUP_ADDED_TO_INVENTORY;
};
struct PowerupRemovedFromInventory : OnGameplayTopic<PowerupKind> {
  static constexpr const char* TYPE = GameplayEvent::GAMEPLAY_POWERUP_REMOVED_FROM_INVENTORY;
};
// Carries the power-up object itself, where the inventory events carry only its kind.
struct PowerupApplied : OnGameplayTopic<std::shared_ptr<IPowerup>> {
  static constexpr const char* TYPE = GameplayEvent::GAMEPLAY_POWERUP_APPLIED;
};
struct PowerupChargingStarted : OnGameplayTopic<PowerupKind> {
  static constexpr const char* TYPE = GameplayEvent::GAMEPLAY_POWERUP_CHARGING_STARTED;
};
// A fraction, not a score: a charge of 30 against a bomb charge score of 120 would be sent as
// 0.25. A listener that shows points has to scale it back.
struct PowerupChargingProgress : OnGameplayTopic<double> {
  static constexpr const char* TYPE = GameplayEvent::GAMEPLAY_POWERUP_CHARGING_PROGRESS;
};
struct PowerupChargingFinished : OnGameplayTopic<PowerupKind> {
  static constexpr const char* TYPE = GameplayEvent::GAMEPLAY_POWERUP_CHARGING_FINISHED;
};

// Shares the achievement object with the listeners, which may outlive the event by keeping the
// pointer.
struct AchievementCompleted : OnGameplayTopic<std::shared_ptr<IAchievement>> {
  static constexpr const char* TYPE = GameplayEvent::GAMEPLAY_ACHIEVEMENT_COMPLETED;
};

// The unfinished game: each listener writes or reads its own keys.
struct SaveUnfinishedSessionState : OnGameplayTopic<void> {
  // Carries nothing, so a listener takes what it writes from its own state. Values that belong to
  // different listeners must still agree, as UnfinishedGameCheck compares them, for example the
  // board's level with the controller's.
  static constexpr const char* TYPE = GameplayEvent::GAMEPLAY_SAVE_UNFINISHED_SESSION_STATE;
};
// Has no payload to report a bad value with; UnfinishedGameCheck can test the stored keys
// beforehand without changing them.
struct LoadUnfinishedSessionState : OnGameplayTopic<void> {
  static constexpr const char* TYPE = GameplayEvent::GAMEPLAY_LOAD_UNFINISHED_SESSION_STATE;
};

}  // namespace zandle::game
