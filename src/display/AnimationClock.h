#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "display/IAnimatable.h"

namespace zandle::display {

// The framework's animation clock: it moves clips and runs delayed calls on real time. Objects are
// held weakly, so a dropped clip simply stops; adding twice keeps one entry, removing an absent one is
// fine. Objects added during an advance wait for the next one.
class AnimationClock {
 public:
  using CallId = std::uint64_t;

  void add(const std::shared_ptr<IAnimatable>& object);
  void remove(const IAnimatable* object);
  bool contains(const IAnimatable* object) const;

  // Runs `call` once `seconds` have passed; a delay of 0 runs at the next advance. Calls due in one
  // advance run in the order they were made. The call is dropped when its owner has gone or was
  // forgotten: pass the object whose code the call runs.
  CallId delayCall(std::function<void()> call, double seconds, std::weak_ptr<const void> owner);
  void cancel(CallId id);
  // Drops every delayed call of the owner.
  void forgetOwner(const void* owner);

  void advanceTime(double seconds);
  double elapsed() const { return elapsed_; }

 private:
  struct Entry {
    std::weak_ptr<IAnimatable> object;
    const IAnimatable* key = nullptr;
    bool active = true;
  };
  struct DelayedCall {
    CallId id = 0;
    std::function<void()> call;
    double remaining = 0;
    std::weak_ptr<const void> owner;
    const void* ownerKey = nullptr;
    bool active = true;
  };
  std::vector<std::shared_ptr<Entry>> objects_;
  std::vector<std::shared_ptr<DelayedCall>> calls_;
  CallId nextId_ = 1;
  double elapsed_ = 0;
};

}  // namespace zandle::display
