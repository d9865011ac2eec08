#pragma once

#include "display/Point.h"

namespace zandle::core::ui::guiSystem {

// A touch area of a button; `x`, `y` is its centre in the control's space.
class BaseCollider {
 public:
  virtual ~BaseCollider() = default;
  // The point is taken relative to the centre.
  virtual bool hitTestPoint(const display::Point& /*point*/) const { return false; }

  double x = 0;
  double y = 0;
};

}  // namespace zandle::core::ui::guiSystem
