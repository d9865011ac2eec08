#pragma once

namespace zandle::game {

// An area of the board's tile layer: the payload of "event.gameplay.wordCollapsed".
struct Rectangle {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;
};

}  // namespace zandle::game
