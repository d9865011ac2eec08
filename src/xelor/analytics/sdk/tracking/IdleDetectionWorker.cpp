/*
 * Polls the tracking manager's last event time on a timer and sends an idle event once the gap
 * exceeds the timeout.
 */
#include "xelor/analytics/sdk/tracking/IdleDetectionWorker.h"

#include "xelor/analytics/sdk/tracking/TrackingManager.h"

namespace zandle::xelor::analytics::sdk {

void IdleDetectionWorker::initialize(std::shared_ptr<TrackingManager> trackingManager) {
  trackingManager_ = std::move(trackingManager);
  if (idleTimeoutMs_ == 0 || !timer_) return;
  // The callback holds the worker weakly, so the timer does not keep it alive.
  timer_->init(
      [weak = weak_from_this()](platform::Event&) {
        if (const auto self = weak.lock()) self->check();
      },
      TimeSpan(CHECK_INTERVAL_MS));
}

void IdleDetectionWorker::check() {
  if (!trackingManager_) return;
  const std::int64_t now = trackingManager_->clock()->now().time_since_epoch().count();
  // With a timeout of 60000, a gap of exactly 60000 stays silent and 60001 reports an IdleTimeout
  // of 60.0 seconds. Building that event renews lastEventTime, so the next report needs another
  // full gap.
  if (now - trackingManager_->lastEventTime() <= idleTimeoutMs_) return;
  trackingManager_->customEvent(EVENT_NAME, true, Payload{{"IdleTimeout", idleTimeoutMs_ / 1000.0}});
}

void IdleDetectionWorker::dispose() {
  if (timer_) timer_->dispose();
  timer_.reset();
  trackingManager_.reset();
}

}  // namespace zandle::xelor::analytics::sdk
