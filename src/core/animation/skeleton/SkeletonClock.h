#pragma once

#include <cstddef>
#include <optional>

namespace zandle::core::animation {

// The shared clock of the skeletal animations: advanced once per frame of the native stage.
class SkeletonClock {
 public:
  // A negative time takes the real time since the previous advance (0 at the first).
  void advanceTime(double passedTimeMs);

  int advances() const { return advances_; }
  double lastPassedTime() const { return lastPassed_; }
  double time() const { return time_; }
  // Armatures advanced by the clock; this build builds none.
  std::size_t size() const { return 0; }

 private:
  std::optional<double> previous_;
  double lastPassed_ = 0;
  double time_ = 0;
  int advances_ = 0;
};

}  // namespace zandle::core::animation
