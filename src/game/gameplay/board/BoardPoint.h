#pragma once

#include "display/Point.h"

namespace zandle::game {

// A position in the board view's display units.
using BoardPoint = display::Point;

}  // namespace zandle::game
