#pragma once

#include <memory>
#include <vector>

#include "core/eventbus/ITovEventBus.h"
#include "core/eventbus/Subscriptions.h"
#include "core/storage/IStorageManager.h"
#include "game/IGameTexts.h"
#include "game/gameplay/goal/IGoalProcessor.h"

namespace zandle::game {

// The level goals: goal n asks for min(n, 10) cleared lines. It hears the board's cleared-line events,
// meets the current level's goal once and announces it with "event.gameplay.goalAchieved", carrying
// the next level's goal.
//
// The list holds 50 goals; every level from the 50th on has the 50th goal (ten lines, its text), so
// the screens always have a goal to show and a level past the 50th can still be completed. The index
// of the last achieved goal keeps counting levels (it is the level number minus 1 throughout a game).
class GoalProcessor : public IGoalProcessor, public std::enable_shared_from_this<GoalProcessor> {
 public:
  static constexpr int GOALS_COUNT = 50;
  static constexpr int MAX_LINES_TO_ACHIEVE = 10;

  // Made through `create`: it listens for itself once it is shared.
  static std::shared_ptr<GoalProcessor> create(std::shared_ptr<core::eventbus::ITovEventBus> eventBus,
                                               std::shared_ptr<IGameTexts> texts,
                                               std::shared_ptr<core::storage::IStorageManager> store);
  ~GoalProcessor() override;

  void init() override;
  void reset() override;
  void startNewLevel() override { isCurrentLevelGoalAchieved_ = false; }
  void finishLevel() override { isCurrentLevelGoalAchieved_ = false; }
  bool isCurrentLevelGoalCompleted() const override { return isCurrentLevelGoalAchieved_; }
  void freeze() override { frozen_ = true; }
  void unfreeze() override { frozen_ = false; }
  const std::vector<GoalPtr>& getGoals() const override { return goals_; }
  int getLastAchievedGoalIndex() const override { return lastAchievedGoalIndex_; }
  GoalPtr getLastAchievedGoal() const override { return goalAt(lastAchievedGoalIndex_); }
  GoalPtr getNextGoal() const override { return goalAt(lastAchievedGoalIndex_ + 1); }
  int restoredSessionGoalIndex() const override { return restoredSessionGoalIndex_; }
  GoalPtr getRestoredSessionGoal() const override { return goalAt(restoredSessionGoalIndex_); }
  void clearRestoredSessionGoal() override { restoredSessionGoalIndex_ = -1; }
  void destroy() override;

  void loadUnfinishedSessionData() override;
  void saveUnfinishedSessionData() override;

 private:
  GoalProcessor(std::shared_ptr<core::eventbus::ITovEventBus> eventBus, std::shared_ptr<IGameTexts> texts,
                std::shared_ptr<core::storage::IStorageManager> store);

  // The goal of the level after `index` achieved goals; none below 0, the last goal past the list.
  GoalPtr goalAt(int index) const;
  // The goal the board's cleared lines are measured against, or none while frozen or past the goals.
  GoalPtr goalToCheck() const;
  void handleEmptyColumnCreated(int clearedLines);
  void handleEmptyRowCreated(int clearedLines);
  void handleGoalAchieved(const GoalPtr& next);
  void checkLines(int clearedLines, int linesToAchieve);

  std::shared_ptr<core::eventbus::ITovEventBus> eventBus_;
  std::shared_ptr<IGameTexts> texts_;
  std::shared_ptr<core::storage::IStorageManager> store_;
  std::vector<GoalPtr> goals_;
  core::eventbus::Subscriptions subscriptions_;
  bool isCurrentLevelGoalAchieved_ = false;
  int lastAchievedGoalIndex_ = -1;
  bool frozen_ = false;
  int restoredSessionGoalIndex_ = 0;
};

}  // namespace zandle::game
