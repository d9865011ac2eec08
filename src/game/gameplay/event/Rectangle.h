#pragma once

#include "display/Rectangle.h"

namespace zandle::game {

// An area of the board's tile layer: the payload of "event.gameplay.wordCollapsed".
using Rectangle = display::Rectangle;

}  // namespace zandle::game
