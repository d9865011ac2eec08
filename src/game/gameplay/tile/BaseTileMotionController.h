#pragma once

#include <memory>
#include <vector>

#include "core/eventbus/ITovEventBus.h"
#include "game/gameplay/tile/ITile.h"
#include "game/gameplay/tile/ITileMotionController.h"

namespace zandle::game {

// Runs the moves of one batch and sends "event.gameplay.tileMotionCompleted" once, when the last of
// them has ended. Moves prepared while others run join the running batch.
//
// Moves are counted per tile: a tile's fall and its slide each count once while they run, and a move
// restarted before it ended stays the one move it was (it reports a single end). So the batch ends
// exactly when no move of it is running any more, and can never be left open.
class BaseTileMotionController : public ITileMotionController {
 public:
  explicit BaseTileMotionController(std::shared_ptr<core::eventbus::ITovEventBus> eventBus)
      : eventBus_(std::move(eventBus)) {}

  void prepareTileMovementOnY(const std::shared_ptr<ITile>& tile, double distance) override;
  void prepareTileMovementOnX(const std::shared_ptr<ITile>& tile, double distance) override;
  void startMove() override {}
  bool isMovementInProgress() const override;
  bool isMovementOnXInProgress() const override;
  void reset() override { batch_.clear(); }
  void onTileMoveComplete(ITile& tile) override;
  void destroy() {}

 private:
  struct Entry {
    std::shared_ptr<ITile> tile;
    bool falling = false;
    bool sliding = false;
    bool moving() const { return falling || sliding; }
  };
  Entry& entryFor(const std::shared_ptr<ITile>& tile);

  std::shared_ptr<core::eventbus::ITovEventBus> eventBus_;
  std::vector<Entry> batch_;
};

}  // namespace zandle::game
