#pragma once

namespace zandle::display {

// Easing curves over a fraction of the tween's time, 0 to 1.
enum class Ease { QuadOut, QuadIn, Linear };

inline double applyEase(Ease ease, double t) {
  switch (ease) {
    case Ease::QuadIn:
      return t * t;
    case Ease::Linear:
      return t;
    case Ease::QuadOut:
    default:
      return -t * (t - 2);
  }
}

}  // namespace zandle::display
