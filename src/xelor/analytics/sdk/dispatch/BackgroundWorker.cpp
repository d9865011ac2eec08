/*
 * Queues calls and runs them from a repeating timer, or at once in debug mode. Each call is
 * wrapped in an action that catches its error, so a failing call does not stop those behind it.
 */
#include "xelor/analytics/sdk/dispatch/BackgroundWorker.h"

#include "platform/Runtime.h"

namespace zandle::xelor::analytics::sdk {

std::shared_ptr<BackgroundWorker> BackgroundWorker::create(bool debugMode, double sliceBudgetMs,
                                                           double sleepIntervalMs) {
  std::shared_ptr<BackgroundWorker> worker(new BackgroundWorker(debugMode, sliceBudgetMs, sleepIntervalMs));
  // Separate from the constructor because weak_from_this is empty until a shared_ptr owns the
  // worker.
  worker->start();
  return worker;
}

void BackgroundWorker::start() {
  timer_ = platform::Timer::create(sleepIntervalMs_);
  tickListener_ = platform::ScopedListener(
      timer_, platform::Timer::TIMER,
      platform::makeOwnedListener(weak_from_this(), [](BackgroundWorker& worker) { worker.onTick(); }));
  timer_->start();
}

std::shared_ptr<IAsyncAction> BackgroundWorker::invoke(Function function) {
  auto action = std::make_shared<BackgroundAction>(std::move(function));
  if (!debugMode_) {
    waiting_.push_back(action);
    return action;
  }
  action->execute();
  // The action has swallowed the error, so it is raised again here for the debug caller.
  if (&action->status() == &AsyncStatus::Exception && action->exception()) std::rethrow_exception(action->exception());
  return action;
}

void BackgroundWorker::onTick() {
  const double began = platform::Runtime::current().now();
  while (!waiting_.empty()) {
    // Taken off first: a call may invoke more, or destroy this worker's list.
    const std::shared_ptr<BackgroundAction> action = waiting_.front();
    waiting_.pop_front();
    action->execute();
    action->destroy();
    // With a budget of 30 and calls of 20 ms, two run: 20 is within it, 40 ends the tick.
    if (platform::Runtime::current().now() - began > sliceBudgetMs_) break;
  }
}

void BackgroundWorker::destroy() {
  tickListener_.reset();
  if (timer_) timer_->stop();
  timer_.reset();
  // Dropped actions are not cancelled: their status stays Started and their listeners hear
  // nothing.
  waiting_.clear();
}

}  // namespace zandle::xelor::analytics::sdk
