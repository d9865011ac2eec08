/*
 * Drives a repeating action by stopping the platform timer during each call and starting it again
 * afterwards. With a period of 1000 ms and an action taking 300 ms, calls begin about 1300 ms
 * apart.
 */
#include "xelor/analytics/sdk/dispatch/AnalyticsTimer.h"

namespace zandle::xelor::analytics::sdk {

void AnalyticsTimer::init(Action action, const TimeSpan& period) {
  dispose();
  // A fresh state keeps a tick still running on the old one from touching the new timer.
  state_ = std::make_shared<State>();
  state_->action = std::move(action);
  state_->timer = platform::Timer::create(static_cast<double>(static_cast<long long>(period.totalMilliseconds())));
  tickListener_ = platform::ScopedListener(
      state_->timer, platform::Timer::TIMER,
      platform::makeOwnedListener(std::weak_ptr<State>(state_),
                                  [](State& state, platform::Event& event) { onTick(state, event); }));
  state_->timer->start();
}

void AnalyticsTimer::onTick(State& state, platform::Event& event) {
  const std::shared_ptr<platform::Timer> timer = state.timer;
  if (!timer) return;
  timer->stop();
  // Copied: the action may dispose this timer.
  const Action action = state.action;
  try {
    if (action) action(event);
  } catch (...) {
    // A failing periodic action must not stop the timer.
  }
  // Differs when the action disposed or re-initialised this timer; the old one then stays stopped.
  if (state.timer == timer) timer->start();
}

void AnalyticsTimer::dispose() {
  tickListener_.reset();
  if (state_->timer) state_->timer->stop();
  state_->timer.reset();
  state_->action = nullptr;
}

}  // namespace zandle::xelor::analytics::sdk
