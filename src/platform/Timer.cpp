/*
 * Timers put themselves on the current runtime's service, and `fireDue` sends their events once
 * their due time has come. `running_` is the shared truth: stopping only clears it, and the
 * service drops the entry at the end of its next pass. The service reads no clock itself; callers
 * pass the time in.
 */
#include "platform/Timer.h"

#include <algorithm>

#include "platform/Runtime.h"

namespace zandle::platform {

std::shared_ptr<Timer> Timer::create(double delayMs, int repeatCount) {
  return std::shared_ptr<Timer>(new Timer(delayMs, repeatCount));
}

void Timer::start() {
  if (running_) return;
  running_ = true;
  auto self = std::static_pointer_cast<Timer>(shared_from_this());
  Runtime& runtime = Runtime::current();
  runtime.timers().schedule(self, runtime.now());
}

void Timer::stop() { running_ = false; }

void Timer::reset() {
  stop();
  currentCount_ = 0;
}

// A running timer starts over and waits the whole new delay: set to 500 ms when 900 of its 1000 ms
// have gone, it ticks 500 ms from now. The count is kept.
void Timer::setDelay(double delayMs) {
  delay_ = delayMs;
  if (running_) {
    stop();
    start();
  }
}

void TimerService::schedule(const std::shared_ptr<Timer>& timer, double now) {
  timer->due_ = now + timer->delay_;
  timer->sequence_ = nextSequence_++;
  // A timer stopped and started again before a pass is still listed, and a second entry would make
  // it fire twice.
  for (const auto& weak : timers_)
    if (weak.lock() == timer) return;
  timers_.push_back(timer);
}

void TimerService::fireDue(double now) {
  // Collected before anything fires, because a listener that starts a timer can grow `timers_`
  // during the walk.
  std::vector<std::shared_ptr<Timer>> due;
  for (const auto& weak : timers_) {
    auto timer = weak.lock();
    if (timer && timer->running_ && timer->due_ <= now) due.push_back(timer);
  }
  std::stable_sort(due.begin(), due.end(), [](const auto& a, const auto& b) {
    return a->due_ != b->due_ ? a->due_ < b->due_ : a->sequence_ < b->sequence_;
  });
  for (const auto& timer : due) {
    if (!timer->running_ || timer->due_ > now) continue;  // stopped or restarted by an earlier one
    ++timer->currentCount_;
    const bool last = timer->repeatCount_ > 0 && timer->currentCount_ >= timer->repeatCount_;
    // The next tick keeps the cadence but never piles up behind a long gap.
    timer->due_ = std::max(timer->due_ + timer->delay_, now);
    // Cleared before the events go out, so a listener finds the timer stopped and can start it
    // again.
    if (last) timer->running_ = false;
    timer->dispatchEventType(Timer::TIMER);
    if (last) timer->dispatchEventType(Timer::TIMER_COMPLETE);
  }
  timers_.erase(std::remove_if(timers_.begin(), timers_.end(),
                               [](const auto& weak) {
                                 auto timer = weak.lock();
                                 return !timer || !timer->running_;
                               }),
                timers_.end());
}

std::size_t TimerService::scheduledCount() const {
  return static_cast<std::size_t>(std::count_if(timers_.begin(), timers_.end(), [](const auto& weak) {
    auto timer = weak.lock();
    return timer && timer->running_;
  }));
}

TimeoutHandle setTimeout(double delayMs, std::function<void()> call) {
  auto timer = Timer::create(delayMs, 1);
  // The listener holds the timer weakly so the handle stays the only owner.
  std::weak_ptr<Timer> weak = timer;
  // Locking also keeps the timer alive through `call`, even when `call` drops the handle.
  timer->addEventListener(Timer::TIMER, makeListener([call = std::move(call), weak](Event&) {
                            if (auto alive = weak.lock()) call();
                          }));
  timer->start();
  return timer;
}

}  // namespace zandle::platform
