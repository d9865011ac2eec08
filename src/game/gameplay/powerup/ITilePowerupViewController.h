#pragma once

namespace zandle::game {

class ITilePowerupView;

// Turns a power-up button's drag into the drag of a power-up over the board.
class ITilePowerupViewController {
 public:
  virtual ~ITilePowerupViewController() = default;

  virtual void onStartPowerupDrag(ITilePowerupView& button) = 0;
  virtual void onEndPowerupDrag(ITilePowerupView& button) = 0;
  // Stage pixels.
  virtual void onPowerupMove(int x, int y, ITilePowerupView& button) = 0;
};

}  // namespace zandle::game
