#pragma once

namespace zandle::display {

// Something the animation clock moves on: frame clips, delayed calls.
class IAnimatable {
 public:
  virtual ~IAnimatable() = default;
  virtual void advanceTime(double seconds) = 0;
};

}  // namespace zandle::display
