/*
 * Keeps the value given at construction; the virtual base lets derived power-ups share one
 * IPowerup.
 */
#pragma once

#include "game/gameplay/powerup/IPowerup.h"

namespace zandle::game {

class BasePowerup : public virtual IPowerup {
 public:
  explicit BasePowerup(double value) : value_(value) {}

  double getAppliedValue() const override { return value_; }

 private:
  double value_;
};

}  // namespace zandle::game
