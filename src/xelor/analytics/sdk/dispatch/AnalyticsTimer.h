#pragma once

#include <memory>

#include "platform/ScopedListener.h"
#include "platform/Timer.h"
#include "xelor/analytics/sdk/dispatch/ITimer.h"

namespace zandle::xelor::analytics::sdk {

// A repeating timer whose next tick comes one full period after the action returned; an action that
// throws is ignored and the timer goes on.
class AnalyticsTimer final : public ITimer {
 public:
  AnalyticsTimer() : state_(std::make_shared<State>()) {}
  ~AnalyticsTimer() override { dispose(); }
  AnalyticsTimer(const AnalyticsTimer&) = delete;
  AnalyticsTimer& operator=(const AnalyticsTimer&) = delete;

  void init(Action action, const TimeSpan& period) override;
  void dispose() override;

 private:
  // What the tick listener reaches; held weakly by it, so a timer dropped mid-action is safe.
  struct State {
    std::shared_ptr<platform::Timer> timer;
    Action action;
  };
  static void onTick(State& state, platform::Event& event);

  std::shared_ptr<State> state_;
  platform::ScopedListener tickListener_;
};

}  // namespace zandle::xelor::analytics::sdk
