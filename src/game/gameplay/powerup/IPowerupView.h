#pragma once

#include <memory>

#include "display/DisplayObject.h"

namespace zandle::game {

// A button showing how many power-ups of one kind the player holds.
class IPowerupView {
 public:
  virtual ~IPowerupView() = default;

  virtual std::shared_ptr<display::DisplayObject> displayObject() = 0;
  virtual int count() const = 0;
  // Below 0 stores 0; the count also sets the enabled state.
  virtual void setCount(int value) = 0;
  virtual void setEnabled(bool value) = 0;
  virtual bool enabled() const = 0;
  // A touch that began on the button has not ended yet.
  virtual bool isInUse() const = 0;
  // Takes one power-up off the count; false when there was none.
  virtual bool apply() = 0;
};

}  // namespace zandle::game
