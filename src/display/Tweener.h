#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "display/Ease.h"
#include "display/ITweenable.h"

namespace zandle::display {

struct TweenProperty {
  std::string name;
  double to = 0;
};

struct TweenOptions {
  Ease ease = Ease::QuadOut;
  std::function<void()> onComplete;
};

// The tweening library: tweens of numeric properties and delayed calls, on real time.
//
// A new tween of an object replaces every running tween of that object. Targets and the owners of
// delayed calls are held weakly: when they go, their tweens and calls go silently.
class Tweener {
 public:
  using CallId = std::uint64_t;

  using Property = TweenProperty;
  using Options = TweenOptions;

  // Moves the properties from where they stand now to the given values in `seconds`. Throws
  // std::invalid_argument for a property the target does not have.
  void to(const std::shared_ptr<ITweenable>& target, double seconds, std::vector<Property> properties,
          Options options = {});
  // Stops the object's tweens; their onComplete is not called.
  void killTweensOf(const ITweenable* target);
  bool isTweening(const ITweenable* target) const;

  // Runs `call` after `seconds` unless its owner has gone; 0 runs at the next advance.
  CallId delayedCall(double seconds, std::function<void()> call, std::weak_ptr<const void> owner);
  void killDelayedCall(CallId id);
  void killDelayedCallsOf(const void* owner);

  void advanceTime(double seconds);
  std::size_t activeTweens() const { return tweens_.size(); }

 private:
  struct Track {
    std::string name;
    double from = 0, to = 0;
  };
  struct Tween {
    std::weak_ptr<ITweenable> target;
    const ITweenable* key = nullptr;
    double duration = 0, elapsed = 0;
    std::vector<Track> tracks;
    Options options;
    bool active = true;
  };
  struct DelayedCall {
    CallId id = 0;
    double remaining = 0;
    std::function<void()> call;
    std::weak_ptr<const void> owner;
    const void* ownerKey = nullptr;
    bool active = true;
  };
  std::vector<std::shared_ptr<Tween>> tweens_;
  std::vector<std::shared_ptr<DelayedCall>> calls_;
  CallId nextId_ = 1;
};

}  // namespace zandle::display
