/*
 * Contract for following level goals: which are met, which comes next, and whether the current
 * level's is done.
 */
#pragma once

#include <memory>
#include <vector>

#include "game/IRestorableObject.h"
#include "game/gameplay/goal/IGoal.h"

namespace zandle::game {

class IGoalProcessor : public IRestorableObject {
 public:
  using GoalPtr = std::shared_ptr<const IGoal>;

  virtual void init() = 0;
  virtual void reset() = 0;
  virtual void startNewLevel() = 0;
  virtual void finishLevel() = 0;
  virtual bool isCurrentLevelGoalCompleted() const = 0;
  // In GoalProcessor, cleared lines count for nothing between freeze and unfreeze; init and reset
  // also lift the freeze.
  virtual void freeze() = 0;
  virtual void unfreeze() = 0;
  virtual const std::vector<GoalPtr>& getGoals() const = 0;
  virtual int getLastAchievedGoalIndex() const = 0;
  virtual GoalPtr getLastAchievedGoal() const = 0;
  virtual GoalPtr getNextGoal() const = 0;
  // Tells which goal a loaded session had last achieved, until clearRestoredSessionGoal drops it.
  virtual int restoredSessionGoalIndex() const = 0;
  virtual GoalPtr getRestoredSessionGoal() const = 0;
  virtual void clearRestoredSessionGoal() = 0;
  virtual void destroy() = 0;
};

}  // namespace zandle::game
