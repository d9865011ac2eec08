#pragma once

#include <memory>

#include "platform/Clock.h"
#include "platform/HeadlessBackend.h"
#include "platform/Runtime.h"

namespace zandle::test {

// A headless runtime on a manual clock, for one test. Advance time and run turns by hand.
class TestRuntime {
 public:
  explicit TestRuntime(int width = 682, int height = 1024, double startMs = 0) {
    auto clock = std::make_unique<platform::ManualClock>(startMs);
    clock_ = clock.get();
    auto backend = std::make_unique<platform::HeadlessBackend>(width, height);
    backend_ = backend.get();
    runtime_ = std::make_unique<platform::Runtime>(std::move(clock), std::move(backend));
  }

  platform::Runtime& runtime() { return *runtime_; }
  platform::ManualClock& clock() { return *clock_; }
  platform::HeadlessBackend& backend() { return *backend_; }
  const std::shared_ptr<platform::NativeStage>& stage() { return runtime_->stage(); }

  // One turn of the loop after moving the clock on.
  void turn(double advanceMs = 0) {
    clock_->advance(advanceMs);
    runtime_->turn();
  }
  void turns(int count, double advanceMs) {
    for (int i = 0; i < count; ++i) turn(advanceMs);
  }

 private:
  platform::ManualClock* clock_;
  platform::HeadlessBackend* backend_;
  std::unique_ptr<platform::Runtime> runtime_;
};

}  // namespace zandle::test
