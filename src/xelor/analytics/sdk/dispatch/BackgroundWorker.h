#pragma once

#include <deque>
#include <memory>

#include "platform/ScopedListener.h"
#include "platform/Timer.h"
#include "xelor/analytics/sdk/dispatch/BackgroundAction.h"
#include "xelor/analytics/sdk/dispatch/IDispatcher.h"

namespace zandle::xelor::analytics::sdk {

// Runs the invoked calls in call order on a repeating timer, within a time budget per tick: after
// each call the time since the tick began is compared with the budget, so a tick with work runs at
// least one call and finishes the one that crosses it. In debug mode a call runs inside `invoke`,
// and its error is raised there.
class BackgroundWorker final : public IDispatcher, public std::enable_shared_from_this<BackgroundWorker> {
 public:
  static std::shared_ptr<BackgroundWorker> create(bool debugMode = false, double sliceBudgetMs = 30,
                                                  double sleepIntervalMs = 100);
  ~BackgroundWorker() override { destroy(); }
  BackgroundWorker(const BackgroundWorker&) = delete;
  BackgroundWorker& operator=(const BackgroundWorker&) = delete;

  std::shared_ptr<IAsyncAction> invoke(Function function) override;
  // Stops the timer and drops the waiting calls, which never run.
  void destroy();

  std::size_t waitingCount() const { return waiting_.size(); }

 private:
  BackgroundWorker(bool debugMode, double sliceBudgetMs, double sleepIntervalMs)
      : debugMode_(debugMode), sliceBudgetMs_(sliceBudgetMs), sleepIntervalMs_(sleepIntervalMs) {}
  void start();
  void onTick();

  bool debugMode_;
  double sliceBudgetMs_;
  double sleepIntervalMs_;
  std::deque<std::shared_ptr<BackgroundAction>> waiting_;
  std::shared_ptr<platform::Timer> timer_;
  platform::ScopedListener tickListener_;
};

}  // namespace zandle::xelor::analytics::sdk
