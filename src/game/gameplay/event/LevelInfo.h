#pragma once

#include <memory>

#include "game/gameplay/goal/IGoal.h"

namespace zandle::game {

// The level that begins: its number (from 2) and its goal.
class LevelInfo {
 public:
  LevelInfo(int number, std::shared_ptr<const IGoal> goal) : number_(number), goal_(std::move(goal)) {}

  int number() const { return number_; }
  const std::shared_ptr<const IGoal>& goal() const { return goal_; }

 private:
  int number_;
  std::shared_ptr<const IGoal> goal_;
};

}  // namespace zandle::game
