#pragma once

#include <algorithm>

namespace zandle::core::game {

class BaseGameObjectView {
 public:
  // Linear interpolation with the phase clamped to 0..1.
  static double lintrp(double start, double end, double phase) {
    return start + (end - start) * std::clamp(phase, 0.0, 1.0);
  }
};

}  // namespace zandle::core::game
