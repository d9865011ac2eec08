/*
 * Calls TrackingManager::flushEvents from a timer that is stopped for the length of each flush.
 * initialize sets the manager and starts the cycle; dispose ends it.
 */
#include "xelor/analytics/sdk/tracking/EventsFlushWorker.h"

#include <exception>

#include "core/common/Logger.h"
#include "xelor/analytics/sdk/tracking/TrackingManager.h"

namespace zandle::xelor::analytics::sdk {

void EventsFlushWorker::initialize(std::shared_ptr<TrackingManager> trackingManager) {
  trackingManager_ = std::move(trackingManager);
  timer_ = platform::Timer::create(settings_->flushTime());
  // weak_from_this needs a shared_ptr owner, so the worker must be created through one.
  tickListener_ = platform::ScopedListener(
      timer_, platform::Timer::TIMER,
      platform::makeOwnedListener(weak_from_this(), [](EventsFlushWorker& worker) { worker.onTick(); }));
  timer_->start();
}

void EventsFlushWorker::onTick() {
  // The local copy outlives a dispose made during the flush. In that case timer_ is empty, the
  // comparison at the end fails and the stopped timer is not started again.
  const std::shared_ptr<platform::Timer> timer = timer_;
  if (!timer) return;
  timer->stop();
  try {
    trackingManager_->flushEvents();
  } catch (const std::exception& error) {
    core::Logger::trace(std::string("Events => autoFlushEvents :: ") + error.what());
  }
  if (timer_ == timer) timer->start();
}

void EventsFlushWorker::dispose() {
  tickListener_.reset();
  if (timer_) timer_->stop();
  timer_.reset();
}

}  // namespace zandle::xelor::analytics::sdk
