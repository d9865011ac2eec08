/*
 * Specializes the runtime tracking factory by replacing its event sender. The constructor keeps
 * the web-analytics tracker and passes the other arguments to the base class, whose stored values
 * createEventSender() later reads.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "xelor/analytics/ga/GATovTracker.h"
#include "xelor/analytics/sdk/tracking/RuntimeTrackingFactory.h"

namespace zandle::xelor::factories {

// The game's tracking factory: one app-side sender, handing web-analytics entries to the bridge,
// wrapped by the debug logger in debug mode.
class TrackingFactory final : public analytics::sdk::RuntimeTrackingFactory {
 public:
  // isDebug comes before inputState here but after it in the base constructor, so keep the two
  // orders apart when adding a parameter.
  TrackingFactory(std::optional<std::string> serverUri, std::shared_ptr<analytics::sdk::IEnvironment> environment,
                  std::shared_ptr<const analytics::sdk::SessionInfo> sessionInfo, bool isDebug = false,
                  std::shared_ptr<const analytics::sdk::InputState> inputState = nullptr,
                  std::shared_ptr<analytics::ga::GATovTracker> gaTracker = nullptr,
                  analytics::sdk::TrackingFactoryOptions options = {})
      : RuntimeTrackingFactory(std::move(serverUri), std::move(environment), std::move(sessionInfo),
                               std::move(inputState), isDebug, std::move(options)),
        gaTracker_(std::move(gaTracker)) {}

  std::shared_ptr<analytics::sdk::IEventSender> createEventSender() override;

 private:
  // Null when AnalyticManager is started without a GAInfo; the sender is then created with a null
  // tracker.
  std::shared_ptr<analytics::ga::GATovTracker> gaTracker_;
};

}  // namespace zandle::xelor::factories
