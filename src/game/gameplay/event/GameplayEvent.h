/*
 * Carries one message about play as a type text and an optional payload held in a std::any. The
 * constants name the types, the constructor hands text and payload to the platform event, and
 * dataAs gives the payload back when the asked type matches. Since std::any forgets the type at
 * compile time, sender and listener have to agree on it exactly, which is what the traits built on
 * these constants are for. Only the cancelable flag is kept here; the rest lives in the base
 * class.
 */
#pragma once

#include <any>
#include <memory>
#include <string>

#include "platform/Event.h"

namespace zandle::game {

// A message about play. Made anew for each sending. Each type's payload and topic are given by its trait
// in GameplayEvents.h; send and listen through the trait, so that a payload of the wrong type does not
// compile.
class GameplayEvent : public platform::Event {
 public:
  // The texts all differ, so a type text alone tells these events apart. A new one must stay
  // distinct from the rest and needs a trait of its own to be sent through the traits.
  static constexpr const char* GAMEPLAY_TILE_SELECTED = "event.gameplay.tileSelected";
  static constexpr const char* GAMEPLAY_TILE_UNSELECTED = "event.gameplay.tileUnselected";
  static constexpr const char* GAMEPLAY_TILE_STOP_SELECTION = "event.gameplay.tileStopSelection";
  static constexpr const char* GAMEPLAY_TILE_SELECTED_AND_APPROVED = "event.gameplay.tileSelectedAndApproved";
  static constexpr const char* GAMEPLAY_TILE_UNSELECTED_AND_APPROVED = "event.gameplay.tileUnselectedAndApproved";
  static constexpr const char* GAMEPLAY_TILE_RESELECTED = "event.gameplay.tileReselected";
  static constexpr const char* GAMEPLAY_TILE_UNDERTOUCH = "event.gameplay.tileUnderTouch";
  static constexpr const char* GAMEPLAY_TILE_FORCE_SELECTION_TO_REMOVE = "event.gameplay.forceSelectionToRemove";
  static constexpr const char* GAMEPLAY_WORD_SCORE_CHANGED = "event.gameplay.wordScoreChanged";
  static constexpr const char* GAMEPLAY_GAME_SCORE_CHANGED = "event.gameplay.gameScoreChanged";
  static constexpr const char* GAMEPLAY_WORD_COLLAPSED = "event.gameplay.wordCollapsed";
  static constexpr const char* GAMEPLAY_TILES_MATCH_ANIMATION_COMPLETED =
      "event.gameplay.tilesMatchAnimation.completed";
  static constexpr const char* GAMEPLAY_TILE_MOTION_COMPLETED = "event.gameplay.tileMotionCompleted";
  static constexpr const char* GAMEPLAY_EMPTY_ROW_CREATED = "event.gameplay.emptyRowCreated";
  static constexpr const char* GAMEPLAY_EMPTY_COLUMN_CREATED = "event.gameplay.emptyColumnCreated";
  static constexpr const char* GAMEPLAY_GOAL_ACHIEVED = "event.gameplay.goalAchieved";
  static constexpr const char* GAMEPLAY_ALL_TILES_CLEARED = "event.gameplay.allTilesCleared";
  static constexpr const char* GAMEPLAY_TIME_OVER = "event.gameplay.timeOver";
  static constexpr const char* GAMEPLAY_TIME_30_SECONDS_LEFT = "event.gameplay.timer30sec";
  static constexpr const char* GAMEPLAY_TIME_15_SECONDS_LEFT = "event.gameplay.timer15sec";
  static constexpr const char* GAMEPLAY_STARTED = "event.gameplay.started";
  static constexpr const char* GAMEPLAY_PAUSED = "event.gameplay.paused";
  static constexpr const char* GAMEPLAY_RESUMED = "event.gameplay.resumed";
  // The text ends in "startNewLevel" although the constant says next, so search for both when
  // tracing this event.
  static constexpr const char* GAMEPLAY_START_NEXT_LEVEL = "event.gameplay.startNewLevel";
  static constexpr const char* GAMEPLAY_LEVEL_FINISHED = "event.gameplay.levelFinished";
  static constexpr const char* GAMEPLAY_RESTART_GAME = "event.gameplay.restartGame";
  static constexpr const char* GAMEPLAY_MIDROLL_AD_PAUSE = "event.gameplay.midRollAdPause";
  static constexpr const char* GAMEPLAY_MIDROLL_AD_RESUME = "event.gameplay.midRollAdResume";
  static constexpr const char* GAMEPLAY_POWERUP_ADDED_TO_INVENTORY = "event.gameplay.powerup.added";
  static constexpr const char* GAMEPLAY_POWERUP_REMOVED_FROM_INVENTORY = "event.gameplay.powerup.removed";
  static constexpr const char* GAMEPLAY_POWERUP_APPLIED = "event.gameplay.powerup.applied";
  static constexpr const char* GAMEPLAY_POWERUP_CHARGING_STARTED = "event.gameplay.powerup.chargingStarted";
  static constexpr const char* GAMEPLAY_POWERUP_CHARGING_PROGRESS = "event.gameplay.powerup.chargingProgress";
  static constexpr const char* GAMEPLAY_POWERUP_CHARGING_FINISHED = "event.gameplay.powerup.chargingFinished";
  static constexpr const char* GAMEPLAY_ACHIEVEMENT_COMPLETED = "event.gameplay.achievement.completed";
  static constexpr const char* GAMEPLAY_SAVE_UNFINISHED_SESSION_STATE = "event.gameplay.saveUnfinishedSessionState";
  static constexpr const char* GAMEPLAY_LOAD_UNFINISHED_SESSION_STATE = "event.gameplay.loadUnfinishedSessionState";

  // The base class takes bubbles before the payload, the reverse of the order here. With the
  // defaults an event has no payload, does not bubble and is not cancelable.
  explicit GameplayEvent(std::string type, std::any data = {}, bool bubbles = false, bool cancelable = false)
      : Event(std::move(type), bubbles, std::move(data)), cancelable_(cancelable) {}

  // Answers from this class's own field, as the flag is not passed to the base.
  bool cancelable() const { return cancelable_; }

  // The payload as T, or null when the event carries none or another type.
  template <class T>
  const T* dataAs() const {
    // The pointer form of any_cast gives null on a mismatch, where the reference form would throw.
    // The match is exact, with no conversion: an int payload is not found as a double, nor a
    // shared_ptr to a type as a shared_ptr to its const form. The pointer leads into the event's
    // own payload, so it must not be used after the event is gone.
    return std::any_cast<T>(&data());
  }

  // Copies the payload along with the flags. Where the payload is a shared_ptr, the copy points to
  // the same object as the original. A class derived from this one needs its own override, or its
  // clone would be a plain GameplayEvent.
  std::shared_ptr<platform::Event> clone() const override {
    return std::make_shared<GameplayEvent>(type(), data(), bubbles(), cancelable_);
  }

 private:
  bool cancelable_;
};

}  // namespace zandle::game
