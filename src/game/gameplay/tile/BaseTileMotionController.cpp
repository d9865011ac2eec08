#include "game/gameplay/tile/BaseTileMotionController.h"

#include <algorithm>

#include "core/eventbus/Subscriptions.h"
#include "game/gameplay/event/GameplayEvents.h"

namespace zandle::game {

BaseTileMotionController::Entry& BaseTileMotionController::entryFor(const std::shared_ptr<ITile>& tile) {
  for (Entry& entry : batch_) {
    if (entry.tile == tile) return entry;
  }
  return batch_.emplace_back(Entry{tile});
}

void BaseTileMotionController::prepareTileMovementOnY(const std::shared_ptr<ITile>& tile, double distance) {
  if (!tile) return;
  entryFor(tile).falling = true;
  tile->moveOnY(distance);
}

void BaseTileMotionController::prepareTileMovementOnX(const std::shared_ptr<ITile>& tile, double distance) {
  if (!tile) return;
  entryFor(tile).sliding = true;
  tile->moveOnX(distance);
}

bool BaseTileMotionController::isMovementInProgress() const {
  return std::any_of(batch_.begin(), batch_.end(), [](const Entry& entry) { return entry.moving(); });
}

bool BaseTileMotionController::isMovementOnXInProgress() const {
  return std::any_of(batch_.begin(), batch_.end(), [](const Entry& entry) { return entry.sliding; });
}

void BaseTileMotionController::onTileMoveComplete(ITile& tile) {
  const auto found =
      std::find_if(batch_.begin(), batch_.end(), [&tile](const Entry& entry) { return entry.tile.get() == &tile; });
  // An end from a tile outside the batch (one still moving at a reset) counts for nothing.
  if (found == batch_.end()) return;
  // A tile ends its fall before its slide; the flag it has just cleared tells which move ended.
  if (found->falling && !tile.isInMovementOnY()) {
    found->falling = false;
  } else if (found->sliding && !tile.isInMovementOnX()) {
    found->sliding = false;
  } else {
    return;
  }
  if (isMovementInProgress()) return;
  // Cleared first: the listeners may prepare the next batch at once.
  batch_.clear();
  core::eventbus::send<TileMotionCompleted>(*eventBus_);
}

}  // namespace zandle::game
