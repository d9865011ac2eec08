/*
 * Holds the loop settings that Application::initialize reads once and copies into its statics;
 * there are no setters.
 */
#pragma once

#include <algorithm>

namespace zandle::core::app {

// The main loop's settings; the step is 1000 / ticksPerSecond cut to an integer (33 for 30 ticks).
class ApplicationMainLoopParameters {
 public:
  // The clamp keeps skipTime() from dividing by zero or returning 0: 0 ticks become 1 with a step
  // of 1000, and 5000 become 1000 with a step of 1.
  explicit ApplicationMainLoopParameters(int ticksPerSecond = 30, int maxFrameSkip = 5, bool useSimpleGameLoop = false,
                                         double dtForSimpleGameLoopMode = 16)
      : ticksPerSecond_(std::clamp(ticksPerSecond, 1, 1000)),
        maxFrameSkip_(maxFrameSkip),
        useSimpleGameLoop_(useSimpleGameLoop),
        dtForSimpleGameLoopMode_(dtForSimpleGameLoopMode) {}

  int ticksPerSecond() const { return ticksPerSecond_; }
  int maxFrameSkip() const { return maxFrameSkip_; }
  bool useSimpleGameLoop() const { return useSimpleGameLoop_; }
  double dtForSimpleGameLoopMode() const { return dtForSimpleGameLoopMode_; }
  int skipTime() const { return 1000 / ticksPerSecond_; }

 private:
  int ticksPerSecond_;
  int maxFrameSkip_;
  bool useSimpleGameLoop_;
  double dtForSimpleGameLoopMode_;
};

}  // namespace zandle::core::app
