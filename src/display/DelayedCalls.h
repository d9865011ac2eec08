#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace zandle::display {

// Calls due after a delay, each with an owner held weakly: a call whose owner has gone is dropped.
// Calls due in one advance run in the order they were made; calls made during an advance wait for the
// next one. Both clocks keep their delayed calls here.
class DelayedCalls {
 public:
  using CallId = std::uint64_t;

  CallId add(std::function<void()> call, double seconds, std::weak_ptr<const void> owner);
  void cancel(CallId id);
  void cancelOwner(const void* owner);
  void advance(double seconds);

 private:
  struct Call {
    CallId id = 0;
    std::function<void()> call;
    double remaining = 0;
    std::weak_ptr<const void> owner;
    const void* ownerKey = nullptr;
    bool active = true;
  };
  std::vector<std::shared_ptr<Call>> calls_;
  CallId nextId_ = 1;
};

}  // namespace zandle::display
