/*
 * Adds up animation time, measuring the step itself when the caller passes a negative one.
 */
#include "core/animation/skeleton/SkeletonClock.h"

#include <algorithm>

#include "platform/Runtime.h"

namespace zandle::core::animation {

void SkeletonClock::advanceTime(double passedTimeMs) {
  const double now = platform::Runtime::hasCurrent() ? platform::Runtime::current().now() : time_;
  // With the runtime at 1000 and then 1016, two calls with -1 add 0 and then 16; time that runs
  // backwards adds 0.
  if (passedTimeMs < 0) passedTimeMs = previous_ ? std::max(0.0, now - *previous_) : 0;
  previous_ = now;
  lastPassed_ = passedTimeMs;
  time_ += passedTimeMs;
  ++advances_;
}

}  // namespace zandle::core::animation
