#pragma once

#include <chrono>

namespace zandle::platform {

// The runtime's millisecond clock: time since the runtime started.
class IClock {
 public:
  virtual ~IClock() = default;
  virtual double now() const = 0;
};

class RealClock final : public IClock {
 public:
  RealClock() : start_(std::chrono::steady_clock::now()) {}
  double now() const override {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start_).count();
  }

 private:
  std::chrono::steady_clock::time_point start_;
};

// Advanced by hand: tests and the headless driver decide what time it is.
class ManualClock final : public IClock {
 public:
  explicit ManualClock(double startMs = 0) : now_(startMs) {}
  double now() const override { return now_; }
  void advance(double ms) { now_ += ms; }
  void set(double ms) { now_ = ms; }

 private:
  double now_;
};

}  // namespace zandle::platform
