#pragma once

#include <memory>

#include "xelor/analytics/sdk/tracking/TrackingSubsystem.h"

namespace zandle::xelor::analytics::sdk {

// The one static entry to the started client.
class EventsBase {
 public:
  virtual ~EventsBase() = default;

  static void initialize(std::shared_ptr<ITrackingFactory> factory, std::shared_ptr<Settings> settings = nullptr,
                         TrackingSubsystem::Components components = {});
  static std::shared_ptr<IEnvironment> environment();
  static std::shared_ptr<TrackingManager> trackBase();
  static bool isInitialized() { return subsystem() != nullptr; }
  // Ends the client of this run: its timers, the waiting calls, the delivery in flight and its store
  // go, and a later start is allowed.
  static void release();

  void destroy() {}

 protected:
  static std::shared_ptr<TrackingSubsystem>& subsystem();
};

}  // namespace zandle::xelor::analytics::sdk
