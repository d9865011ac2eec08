/*
 * Holds the state behind a tile: flags, grid cell, view and the running moves. Simple flags are
 * stored here, while setters defined elsewhere also pass the change to the view. The tile owns its
 * view, and the view gets only a weak pointer back, so the two do not keep each other alive.
 */
#pragma once

#include <memory>
#include <string>

#include "core/eventbus/ITovEventBus.h"
#include "game/gameplay/tile/ITile.h"
#include "game/gameplay/tile/ITileViewController.h"

namespace zandle::game {

// A letter tile. It moves per logic step, not per millisecond: a fall gains
// `TILE_MOVEMENT_ACCELERATION` x dT of speed each step, a slide moves `TILE_MOVEMENT_VELOCITY` units;
// a move ends, on its target, in the step after the one that brought it within one unit.
class Tile : public ITile, public ITileViewController, public std::enable_shared_from_this<Tile> {
 public:
  // Made through `create`, which makes the tile its view's controller.
  static std::shared_ptr<Tile> create(std::shared_ptr<core::eventbus::ITovEventBus> eventBus,
                                      std::shared_ptr<ITileView> view, std::string letter);

  void updateLogic(double dT) override;
  void render(double phase) override;
  void destroy() override;

  // The reference follows later changes: it reads null after destroy, so copy the pointer to keep
  // the view.
  const std::shared_ptr<ITileView>& view() const override { return view_; }
  void setView(std::shared_ptr<ITileView> view) override;
  void setController(std::weak_ptr<ITileController> controller) override { controller_ = std::move(controller); }
  void moveOnY(double distance) override;
  void moveOnX(double distance) override;

  std::string symbol() const override;
  bool isWildcard() const override { return isWildcard_; }
  void setIsWildcard(bool value) override;
  bool selected() const override { return selected_; }
  void setSelected(bool value) override;
  bool isLastSelected() const override { return isLastSelected_; }
  void setIsLastSelected(bool value) override;
  bool markedByPowerup() const override { return markedByPowerup_; }
  void setMarkedByPowerup(bool value) override;
  bool markedForDestroy() const override { return markedForDestroy_; }
  void setMarkedForDestroy(bool value) override;
  void setConnectionDirection(int code) override;
  int rowIndex() const override { return rowIndex_; }
  // Records the cell only; the view stays where it is until a move is requested.
  void setRowIndex(int value) override { rowIndex_ = value; }
  int columnIndex() const override { return columnIndex_; }
  void setColumnIndex(int value) override { columnIndex_ = value; }
  bool empty() const override { return empty_; }
  // Stored for the board's use and not passed to the view.
  void setEmpty(bool value) override { empty_ = value; }
  bool deleted() const override { return deleted_; }
  void setDeleted(bool value) override;
  bool hasFocus() const override { return hasFocus_; }
  void onGetFocus() override { hasFocus_ = true; }
  void onLostFocus() override { hasFocus_ = false; }
  bool isInMovementOnX() const override { return isInMovementOnX_; }
  bool isInMovementOnY() const override { return isInMovementOnY_; }

  void onTapBegin() override;
  void onTapEnd() override;

 private:
  // Private so that a tile cannot exist without a shared owner, which its weak and shared self
  // pointers depend on.
  Tile(std::shared_ptr<core::eventbus::ITovEventBus> eventBus, std::shared_ptr<ITileView> view, std::string letter);
  template <class T>
  void send();
  void finishMove();

  std::shared_ptr<core::eventbus::ITovEventBus> eventBus_;
  std::shared_ptr<ITileView> view_;
  // Weak, because a motion controller holds the tiles of its batch by shared pointer and a strong
  // link back would form a cycle.
  std::weak_ptr<ITileController> controller_;
  // Kept while the tile is a wildcard, so switching that off restores the letter.
  std::string letter_;

  bool selected_ = false;
  bool isLastSelected_ = false;
  bool deleted_ = false;
  bool isWildcard_ = false;
  bool markedByPowerup_ = false;
  bool markedForDestroy_ = false;
  bool empty_ = false;
  bool hasFocus_ = false;
  // Both indices are -1 until the tile is given a cell.
  int rowIndex_ = -1;
  int columnIndex_ = -1;

  // Targets are absolute positions in the view's coordinates, fixed when the move is requested.
  double fallTarget_ = 0;
  double slideTarget_ = 0;
  // Units per logic step, set to 0 at the start of each fall.
  double fallSpeed_ = 0;
  // Both flags may be set together; the slide then starts only after the fall has ended.
  bool isInMovementOnY_ = false;
  bool isInMovementOnX_ = false;
};

}  // namespace zandle::game
