/*
 * Separates reading achievements, by list or by id, and driving their set-up, resets and disposal
 * from the class that does the work behind these calls.
 */
#pragma once

#include <memory>
#include <vector>

#include "game/gameplay/achievment/IAchievement.h"

namespace zandle::game {

class IAchievementManager {
 public:
  virtual ~IAchievementManager() = default;

  virtual const std::vector<std::shared_ptr<IAchievement>>& getAchievements() const = 0;
  virtual std::shared_ptr<IAchievement> getAchievement(int id) const = 0;
  virtual void reset() = 0;
  virtual void resetSession() = 0;
  virtual void init() = 0;
  virtual void dispose() = 0;
};

}  // namespace zandle::game
