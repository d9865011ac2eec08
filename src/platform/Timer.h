#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/EventDispatcher.h"

namespace zandle::platform {

class TimerService;

// A one-shot or repeating timer, fired by the loop. It sends "timer" on each tick and "timerComplete"
// after its last. The service holds timers weakly: a timer its owner dropped never fires again.
class Timer : public EventDispatcher {
 public:
  static constexpr const char* TIMER = "timer";
  static constexpr const char* TIMER_COMPLETE = "timerComplete";

  // repeatCount 0 repeats for ever.
  static std::shared_ptr<Timer> create(double delayMs, int repeatCount = 0);

  void start();
  void stop();
  void reset();
  bool running() const { return running_; }
  int currentCount() const { return currentCount_; }
  double delay() const { return delay_; }
  void setDelay(double delayMs);
  int repeatCount() const { return repeatCount_; }
  // Takes effect from the next tick; 0 repeats for ever.
  void setRepeatCount(int repeatCount) { repeatCount_ = repeatCount < 0 ? 0 : repeatCount; }

 protected:
  Timer(double delayMs, int repeatCount) : delay_(delayMs), repeatCount_(repeatCount) {}

 private:
  friend class TimerService;
  double delay_;
  int repeatCount_;
  int currentCount_ = 0;
  bool running_ = false;
  double due_ = 0;
  unsigned long long sequence_ = 0;
};

class TimerService {
 public:
  void schedule(const std::shared_ptr<Timer>& timer, double now);
  // Fires every timer due at `now`, earliest first (ties in the order they were started); each timer
  // fires at most once per call.
  void fireDue(double now);
  std::size_t scheduledCount() const;

 private:
  std::vector<std::weak_ptr<Timer>> timers_;
  unsigned long long nextSequence_ = 0;
};

// A one-shot call after a delay, cancelled when the returned handle is dropped or reset.
using TimeoutHandle = std::shared_ptr<Timer>;
TimeoutHandle setTimeout(double delayMs, std::function<void()> call);

}  // namespace zandle::platform
