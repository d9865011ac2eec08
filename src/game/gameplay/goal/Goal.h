/*
 * Holds one level's goal as values set at construction and never changed afterwards, so a single
 * instance can be shared through pointers to const.
 */
#pragma once

#include "game/gameplay/goal/IGoal.h"

namespace zandle::game {

class Goal : public IGoal {
 public:
  // The counts are stored as given, without a range check. The flag is not worked out from them,
  // so the caller must keep the three in step.
  Goal(int orderNumber, std::optional<std::string> description, int rowsCountToAchieve, int columnsCountToAchieve,
       bool areColumnsAndRowsEqual)
      : orderNumber_(orderNumber),
        description_(std::move(description)),
        rowsCountToAchieve_(rowsCountToAchieve),
        columnsCountToAchieve_(columnsCountToAchieve),
        areColumnsAndRowsEqual_(areColumnsAndRowsEqual) {}

  int orderNumber() const override { return orderNumber_; }
  // The reference points into this goal, so it must not outlive it.
  const std::optional<std::string>& description() const override { return description_; }
  int rowsCountToAchieve() const override { return rowsCountToAchieve_; }
  int columnsCountToAchieve() const override { return columnsCountToAchieve_; }
  bool areColumnsAndRowsEqual() const override { return areColumnsAndRowsEqual_; }

 private:
  int orderNumber_;
  std::optional<std::string> description_;
  int rowsCountToAchieve_;
  int columnsCountToAchieve_;
  bool areColumnsAndRowsEqual_;
};

}  // namespace zandle::game
