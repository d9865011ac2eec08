#pragma once

namespace zandle::game {

// Receives the touches on the board view, in its tile layer's coordinates cut to whole units.
class IBoardViewController {
 public:
  virtual ~IBoardViewController() = default;

  virtual void onTapMove(int x, int y) = 0;
  virtual void onTapStart(int x, int y) = 0;
  virtual void onTapFinish(int x, int y) = 0;
};

}  // namespace zandle::game
