#pragma once

#include <memory>
#include <string>

#include "core/game/IGameObject.h"
#include "display/DisplayObject.h"
#include "display/Sprite.h"
#include "game/gameplay/tile/ITileViewController.h"

namespace zandle::game {

// What a tile needs of its view: its looks, its logical position in the tile layer (which the view
// follows smoothly when it renders) and the touches on it.
class ITileView : public core::game::IRenderarbleObject {
 public:
  virtual void setConnectionDirection(int code) = 0;
  // The layer the view's connection arrow lives in.
  virtual void setConnectionsRoot(const std::shared_ptr<display::Sprite>& root) = 0;
  // Held weakly: the tile owns its view.
  virtual void setController(std::weak_ptr<ITileViewController> controller) = 0;

  virtual const std::string& symbol() const = 0;
  virtual void setSymbol(const std::string& symbol) = 0;
  virtual int type() const = 0;
  virtual void setType(int type) = 0;
  virtual bool selected() const = 0;
  virtual void setSelected(bool value) = 0;
  virtual bool isLastSelected() const = 0;
  virtual void setIsLastSelected(bool value) = 0;
  virtual bool isInCorrectWord() const = 0;
  virtual void setIsInCorrectWord(bool value) = 0;
  virtual bool markedByPowerup() const = 0;
  virtual void setMarkedByPowerup(bool value) = 0;
  virtual bool markedForDestroy() const = 0;
  virtual void setMarkedForDestroy(bool value) = 0;
  virtual bool isWildcard() const = 0;
  virtual void setIsWildcard(bool value) = 0;

  virtual double x() const = 0;
  virtual void setX(double value) = 0;
  virtual double y() const = 0;
  virtual void setY(double value) = 0;

  // The view itself, for placing it in the board's tile layer.
  virtual std::shared_ptr<display::DisplayObject> displayObject() = 0;
  virtual void destroy() = 0;
};

}  // namespace zandle::game
