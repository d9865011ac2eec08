/*
 * Declares the component that flushes queued events periodically; it is idle until initialize and
 * again after dispose.
 */
#pragma once

#include <memory>

#include "platform/ScopedListener.h"
#include "platform/Timer.h"
#include "xelor/analytics/sdk/IDisposable.h"
#include "xelor/analytics/sdk/Settings.h"
#include "xelor/analytics/sdk/tracking/IComponent.h"

namespace zandle::xelor::analytics::sdk {

// Hands the queues to delivery once per `flushTime`, counted from the end of the previous flush.
class EventsFlushWorker final : public IComponent,
                                public IDisposable,
                                public std::enable_shared_from_this<EventsFlushWorker> {
 public:
  explicit EventsFlushWorker(std::shared_ptr<const Settings> settings) : settings_(std::move(settings)) {}
  // An explicit dispose may have come first; the repeat finds an empty timer and has nothing to
  // stop.
  ~EventsFlushWorker() override { dispose(); }

  void initialize(std::shared_ptr<TrackingManager> trackingManager) override;
  void dispose() override;

 private:
  void onTick();

  std::shared_ptr<const Settings> settings_;
  // Set by initialize and shared, so the manager stays alive while the worker holds it.
  std::shared_ptr<TrackingManager> trackingManager_;
  // Empty before initialize and after dispose, which onTick takes as the sign not to run.
  std::shared_ptr<platform::Timer> timer_;
  platform::ScopedListener tickListener_;
};

}  // namespace zandle::xelor::analytics::sdk
