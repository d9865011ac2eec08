/*
 * Declares the client's start call, in which everything after the session and input state may be
 * left out, and the typed way to its tracking manager.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "xelor/analytics/sdk/InputState.h"
#include "xelor/analytics/sdk/SessionInfo.h"
#include "xelor/analytics/sdk/tracking/EventsBase.h"

namespace zandle::xelor::analytics::sdk {

// Starts the client with its three components and reaches its tracking manager.
class Events : public EventsBase {
 public:
  // A null `settings` or `factory` is replaced by a default; a second call without a release in
  // between throws.
  static void initialize(std::shared_ptr<const SessionInfo> sessionInfo, std::shared_ptr<const InputState> inputState,
                         std::optional<std::string> eventServer = std::nullopt,
                         std::shared_ptr<IEnvironment> environment = nullptr,
                         std::shared_ptr<Settings> settings = nullptr,
                         std::shared_ptr<ITrackingFactory> factory = nullptr);
  // Throws EVENTS_NOT_INITIALIZED until initialize has run.
  static std::shared_ptr<TrackingManager> track() { return trackBase(); }
};

}  // namespace zandle::xelor::analytics::sdk
