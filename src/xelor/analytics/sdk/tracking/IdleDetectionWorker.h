#pragma once

#include <cstdint>
#include <memory>

#include "xelor/analytics/sdk/IDisposable.h"
#include "xelor/analytics/sdk/dispatch/ITimer.h"
#include "xelor/analytics/sdk/tracking/IComponent.h"

namespace zandle::xelor::analytics::sdk {

// Reports "Idle" when no message was built for longer than the idle timeout; a timeout of 0 turns it
// off.
class IdleDetectionWorker final : public IComponent,
                                  public IDisposable,
                                  public std::enable_shared_from_this<IdleDetectionWorker> {
 public:
  static constexpr const char* EVENT_NAME = "Idle";
  static constexpr double CHECK_INTERVAL_MS = 5000;

  IdleDetectionWorker(std::int32_t idleTimeoutMs, std::shared_ptr<ITimer> timer)
      : idleTimeoutMs_(idleTimeoutMs), timer_(std::move(timer)) {}
  ~IdleDetectionWorker() override { dispose(); }

  void initialize(std::shared_ptr<TrackingManager> trackingManager) override;
  void dispose() override;

 private:
  void check();

  std::int32_t idleTimeoutMs_;
  std::shared_ptr<ITimer> timer_;
  std::shared_ptr<TrackingManager> trackingManager_;
};

}  // namespace zandle::xelor::analytics::sdk
