/*
 * Adds the row and column of a tile to the basic power-up.
 */
#pragma once

#include <cstdint>

#include "game/gameplay/powerup/IPowerup.h"

namespace zandle::game {

class ITilePowerup : public virtual IPowerup {
 public:
  virtual std::int32_t getRowIndex() const = 0;
  virtual std::int32_t getColumnIndex() const = 0;
};

}  // namespace zandle::game
