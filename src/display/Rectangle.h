/*
 * An axis-aligned rectangle given by its top left corner and size, with tests and unions worked
 * out from its edges.
 */
#pragma once

#include <algorithm>

#include "display/Point.h"

namespace zandle::display {

struct Rectangle {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;

  double right() const { return x + width; }
  double bottom() const { return y + height; }
  // The right and bottom edges are outside: from 0 with width 10, x 0 is in and 10 is not.
  bool contains(const Point& p) const { return p.x >= x && p.y >= y && p.x < right() && p.y < bottom(); }

  // The smallest rectangle holding both.
  Rectangle united(const Rectangle& other) const {
    const double left = std::min(x, other.x), top = std::min(y, other.y);
    return {left, top, std::max(right(), other.right()) - left, std::max(bottom(), other.bottom()) - top};
  }
};

}  // namespace zandle::display
