/*
 * Keeps a tile's state, mirrors the visible part of it to the view, and steps the view's logical
 * position toward a target. Touches come in from the view and leave as events on the bus; the
 * selected flag changes only when setSelected is called. Without a view, moves and logic steps do
 * nothing.
 */
#include "game/gameplay/tile/Tile.h"

#include <cmath>

#include "core/common/Logger.h"
#include "core/eventbus/Subscriptions.h"
#include "game/gameplay/event/GameplayEvents.h"
#include "game/gameplay/tile/TileConstants.h"

namespace zandle::game {

// The view is attached in a second step because weak_from_this is still empty while the
// constructor runs.
std::shared_ptr<Tile> Tile::create(std::shared_ptr<core::eventbus::ITovEventBus> eventBus,
                                   std::shared_ptr<ITileView> view, std::string letter) {
  std::shared_ptr<Tile> tile(new Tile(std::move(eventBus), nullptr, std::move(letter)));
  tile->setView(std::move(view));
  return tile;
}

Tile::Tile(std::shared_ptr<core::eventbus::ITovEventBus> eventBus, std::shared_ptr<ITileView> view, std::string letter)
    : eventBus_(std::move(eventBus)), view_(std::move(view)), letter_(std::move(letter)) {}

void Tile::setView(std::shared_ptr<ITileView> view) {
  view_ = std::move(view);
  if (view_) view_->setController(weak_from_this());
}

std::string Tile::symbol() const { return isWildcard_ ? TileConstants::TILE_WILDCARD_SYMBOL : letter_; }

void Tile::setIsWildcard(bool value) {
  isWildcard_ = value;
  if (view_) view_->setIsWildcard(value);
}

void Tile::setSelected(bool value) {
  selected_ = value;
  if (!value) setIsLastSelected(false);
  if (view_) view_->setSelected(value);
}

void Tile::setIsLastSelected(bool value) {
  isLastSelected_ = value;
  if (view_) view_->setIsLastSelected(value);
}

void Tile::setMarkedByPowerup(bool value) {
  markedByPowerup_ = value;
  if (view_) view_->setMarkedByPowerup(value);
}

void Tile::setMarkedForDestroy(bool value) {
  markedForDestroy_ = value;
  if (view_) view_->setMarkedForDestroy(value);
}

void Tile::setConnectionDirection(int code) {
  if (view_) view_->setConnectionDirection(code);
}

// Deleting hides the arrow to the next tile; clearing the flag does not bring it back.
void Tile::setDeleted(bool value) {
  deleted_ = value;
  if (value && view_) view_->setConnectionDirection(TileConstants::ARROW_POSITION_UNKNOWN);
}

// A restart replaces the target and drops the gathered speed. A fall of 100 from 0, restarted at
// 30 with distance 50, ends at 80.
void Tile::moveOnY(double distance) {
  if (!view_) return;
  fallTarget_ = view_->y() + distance;
  fallSpeed_ = 0;
  isInMovementOnY_ = true;
}

void Tile::moveOnX(double distance) {
  if (!view_) return;
  slideTarget_ = view_->x() + distance;
  isInMovementOnX_ = true;
}

// A fall goes first and a pending slide waits for it. With a target 10 units below and a speed
// gain of 4 per step, the tile stands at 4, then at 10 (12 is cut back), and the third step ends
// the fall.
void Tile::updateLogic(double dT) {
  if (!view_) return;
  if (isInMovementOnY_) {
    const double remaining = fallTarget_ - view_->y();
    if (std::trunc(remaining) < 1) {
      // The rest is under one unit: the tile lands on its target, so no shortfall adds up.
      if (std::abs(remaining) < 1) view_->setY(fallTarget_);
      // The flag must be cleared before the controller is told, since the controller reads it to
      // see which move ended.
      isInMovementOnY_ = false;
      finishMove();
      return;
    }
    fallSpeed_ += TileConstants::TILE_MOVEMENT_ACCELERATION * dT;
    view_->setY(std::min(view_->y() + fallSpeed_, fallTarget_));
  } else if (isInMovementOnX_) {
    const double direction = view_->x() > slideTarget_ ? -1 : 1;
    const double remaining = std::abs(slideTarget_ - view_->x());
    if (std::trunc(remaining) < 1) {
      view_->setX(slideTarget_);
      isInMovementOnX_ = false;
      finishMove();
      return;
    }
    double x = view_->x() + TileConstants::TILE_MOVEMENT_VELOCITY * direction;
    // Cutting an overshoot back to the target keeps the slide from turning round and swinging
    // about it: from 8 toward 10 at 5 per step, 13 becomes 10.
    if ((direction > 0 && x > slideTarget_) || (direction < 0 && x < slideTarget_)) x = slideTarget_;
    view_->setX(x);
  }
}

void Tile::finishMove() {
  if (auto controller = controller_.lock()) controller->onTileMoveComplete(*this);
}

void Tile::render(double phase) {
  if (view_) view_->renderObject(phase);
}

// Dropping the view turns later logic steps, renders and moves into no-ops.
void Tile::destroy() {
  if (view_) view_->destroy();
  view_.reset();
}

// The flag held now decides the event: touching a selected tile asks to unselect it.
void Tile::onTapBegin() {
  if (deleted_) {
    core::Logger::log("touch on a deleted tile ignored, row", rowIndex_, "column", columnIndex_);
    return;
  }
  if (selected_) {
    send<TileUnselected>();
  } else {
    send<TileSelected>();
  }
}

void Tile::onTapEnd() {
  if (deleted_) return;
  send<TileStopSelection>();
}

// Needs a shared owner, which create guarantees; without one shared_from_this throws.
template <class T>
void Tile::send() {
  // Held for the whole dispatch: a listener may drop the board's last reference to this tile.
  const std::shared_ptr<Tile> self = shared_from_this();
  core::eventbus::send<T>(*eventBus_, self);
}

}  // namespace zandle::game
