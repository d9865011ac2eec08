#pragma once

#include <memory>

#include "display/DisplayObject.h"

namespace zandle::game {

// The arrow from a chosen tile toward the next one of the word, coloured by the word's validity.
class ITileConnectionView {
 public:
  virtual ~ITileConnectionView() = default;

  virtual double offsetX() const = 0;
  virtual double offsetY() const = 0;
  virtual bool isCorrectSelection() const = 0;
  virtual void setIsCorrectSelection(bool value) = 0;
  // The tile's drawn position in the tile layer.
  virtual void setOrigin(double x, double y) = 0;
  virtual int getDirection() const = 0;
  // A clock code of TileConstants; 0, or a code outside them, shows no arrow.
  virtual void setDirection(int code) = 0;
  virtual std::shared_ptr<display::DisplayObject> displayObject() = 0;
  virtual void destroy() = 0;
};

}  // namespace zandle::game
