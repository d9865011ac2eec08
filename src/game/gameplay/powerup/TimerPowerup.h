#pragma once

#include "game/gameplay/powerup/BasePowerup.h"
#include "game/gameplay/powerup/ITimerPowerup.h"

namespace zandle::game {

// Adds seconds to the countdown.
class TimerPowerup : public BasePowerup, public ITimerPowerup {
 public:
  static constexpr double TIMER_VALUE = 15;

  TimerPowerup() : BasePowerup(TIMER_VALUE) {}
};

}  // namespace zandle::game
