#pragma once

#include "game/gameplay/powerup/BasePowerup.h"
#include "game/gameplay/powerup/ITilePowerup.h"

namespace zandle::game {

// The board applies a tile power-up to the tile it has marked itself; row and column go unused.
class BaseTilePowerup : public BasePowerup, public virtual ITilePowerup {
 public:
  BaseTilePowerup(std::int32_t rowIndex, std::int32_t columnIndex, double value)
      : BasePowerup(value), rowIndex_(rowIndex), columnIndex_(columnIndex) {}

  std::int32_t getRowIndex() const override { return rowIndex_; }
  std::int32_t getColumnIndex() const override { return columnIndex_; }

 private:
  std::int32_t rowIndex_;
  std::int32_t columnIndex_;
};

}  // namespace zandle::game
