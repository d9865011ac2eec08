#pragma once

#include <memory>
#include <vector>

#include "xelor/analytics/sdk/IEnvironment.h"
#include "xelor/analytics/sdk/Settings.h"
#include "xelor/analytics/sdk/tracking/IComponent.h"
#include "xelor/analytics/sdk/tracking/ITrackingFactory.h"
#include "xelor/analytics/sdk/tracking/TrackingManager.h"

namespace zandle::xelor::analytics::sdk {

// One started client: its queues, tracking manager and components, and the factory whose parts they
// use.
class TrackingSubsystem {
 public:
  using Components = std::vector<std::shared_ptr<IComponent>>;

  TrackingSubsystem() = default;
  ~TrackingSubsystem() { destroy(); }
  TrackingSubsystem(const TrackingSubsystem&) = delete;
  TrackingSubsystem& operator=(const TrackingSubsystem&) = delete;

  void initialize(std::shared_ptr<ITrackingFactory> factory, std::shared_ptr<Settings> settings = nullptr,
                  Components components = {});
  const std::shared_ptr<TrackingManager>& trackingManager() const;
  const std::shared_ptr<IEnvironment>& environment() const;
  const std::shared_ptr<const Settings>& settings() const { return settings_; }

  // Stops the components and lets go of the manager, the dispatcher's waiting calls, the sender and
  // the store.
  void destroy();

 private:
  std::shared_ptr<ITrackingFactory> factory_;
  std::shared_ptr<TrackingManager> trackingManager_;
  std::shared_ptr<const Settings> settings_;
  std::shared_ptr<IEnvironment> environment_;
  Components components_;
};

}  // namespace zandle::xelor::analytics::sdk
