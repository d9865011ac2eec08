#pragma once

namespace zandle::game {

// A position in the board view's display units.
struct BoardPoint {
  double x = 0;
  double y = 0;
};

}  // namespace zandle::game
