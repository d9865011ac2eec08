/*
 * A pair of coordinates that starts at the origin.
 */
#pragma once

namespace zandle::display {

struct Point {
  double x = 0;
  double y = 0;
};

}  // namespace zandle::display
