/*
 * Turns the phases of a touch into drag calls on the controller, with the in-use flag pairing each
 * end with a start.
 */
#include "game/gameplay/powerup/BaseTilePowerupView.h"

#include <cmath>

namespace zandle::game {

void BaseTilePowerupView::onTouch(display::TouchEvent& event) {
  const display::Touch* touch = event.getTouch(this);
  if (!touch) return;
  // The controller is held weakly; once it is gone, the flag still follows the touch and only the
  // calls are skipped.
  const auto controller = controller_.lock();
  const auto hold = self();  // a controller may drop the button from inside its call
  switch (touch->phase()) {
    case display::TouchPhase::Began:
      if (isInUse()) return;
      setInUse(true);
      if (controller) controller->onStartPowerupDrag(*this);
      break;
    case display::TouchPhase::Moved:
      if (isInUse() && controller)
        controller->onPowerupMove(static_cast<int>(std::trunc(touch->globalX())),
                                  static_cast<int>(std::trunc(touch->globalY())), *this);
      break;
    case display::TouchPhase::Ended:
      if (!isInUse()) return;
      // Lowered before the call, so the controller already sees the button as free.
      setInUse(false);
      if (controller) controller->onEndPowerupDrag(*this);
      break;
  }
}

}  // namespace zandle::game
