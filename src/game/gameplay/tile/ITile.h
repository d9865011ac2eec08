/*
 * Declares the tile as the board logic sees it: position in the grid, selection and marks, and
 * movement along each axis. A move is requested with a distance, advanced by the logic step, and
 * its end is reported to the controller.
 */
#pragma once

#include <memory>
#include <string>

#include "core/game/IGameObject.h"
#include "game/gameplay/tile/ITileController.h"
#include "game/gameplay/tile/ITileView.h"

namespace zandle::game {

// One letter tile: its cell, its marks and its own fall and slide, advanced in the logic step.
class ITile : public core::game::IGameObject {
 public:
  virtual const std::shared_ptr<ITileView>& view() const = 0;
  virtual void setView(std::shared_ptr<ITileView> view) = 0;
  virtual void setController(std::weak_ptr<ITileController> controller) = 0;
  // The distance is relative to where the view stands now, not to the tile's row, and changing the
  // row index moves nothing by itself.
  virtual void moveOnY(double distance) = 0;
  virtual void moveOnX(double distance) = 0;

  // A wildcard tile answers with the wildcard symbol in place of its letter.
  virtual std::string symbol() const = 0;
  virtual bool isWildcard() const = 0;
  virtual void setIsWildcard(bool value) = 0;
  virtual bool selected() const = 0;
  // Deselecting also clears the last-selected mark.
  virtual void setSelected(bool value) = 0;
  virtual bool isLastSelected() const = 0;
  virtual void setIsLastSelected(bool value) = 0;
  virtual bool markedByPowerup() const = 0;
  virtual void setMarkedByPowerup(bool value) = 0;
  virtual bool markedForDestroy() const = 0;
  virtual void setMarkedForDestroy(bool value) = 0;
  virtual void setConnectionDirection(int code) = 0;
  virtual int rowIndex() const = 0;
  virtual void setRowIndex(int value) = 0;
  virtual int columnIndex() const = 0;
  virtual void setColumnIndex(int value) = 0;
  virtual bool empty() const = 0;
  virtual void setEmpty(bool value) = 0;
  virtual bool deleted() const = 0;
  virtual void setDeleted(bool value) = 0;
  virtual bool hasFocus() const = 0;
  virtual void onGetFocus() = 0;
  virtual void onLostFocus() = 0;
  // Already false when the controller hears of the slide's end, which is how it tells which move
  // finished.
  virtual bool isInMovementOnX() const = 0;
  virtual bool isInMovementOnY() const = 0;
};

}  // namespace zandle::game
