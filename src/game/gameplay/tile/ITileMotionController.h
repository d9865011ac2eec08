#pragma once

#include <memory>

#include "game/gameplay/tile/ITileController.h"

namespace zandle::game {

// Starts tile moves and announces "event.gameplay.tileMotionCompleted" when the moves of a batch have
// all ended.
class ITileMotionController : public ITileController {
 public:
  virtual void prepareTileMovementOnY(const std::shared_ptr<ITile>& tile, double distance) = 0;
  virtual void prepareTileMovementOnX(const std::shared_ptr<ITile>& tile, double distance) = 0;
  virtual void startMove() = 0;
  virtual bool isMovementInProgress() const = 0;
  virtual bool isMovementOnXInProgress() const = 0;
  virtual void reset() = 0;
};

}  // namespace zandle::game
