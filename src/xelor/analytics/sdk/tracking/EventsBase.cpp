/*
 * Keeps the one running client in a static pointer, where empty means not started. initialize
 * fills it, environment and trackBase throw while it is empty, and release empties it so that a
 * new initialize can succeed.
 */
#include "xelor/analytics/sdk/tracking/EventsBase.h"

#include "xelor/analytics/sdk/AnalyticsErrors.h"
#include "xelor/analytics/sdk/AnalyticsException.h"

namespace zandle::xelor::analytics::sdk {

// Returned by reference so that initialize and release can replace the pointer itself.
std::shared_ptr<TrackingSubsystem>& EventsBase::subsystem() {
  static std::shared_ptr<TrackingSubsystem> instance;
  return instance;
}

void EventsBase::initialize(std::shared_ptr<ITrackingFactory> factory, std::shared_ptr<Settings> settings,
                            TrackingSubsystem::Components components) {
  if (subsystem()) throw AnalyticsException(AnalyticsErrors::ALREADY_INITIALIZED);
  // Stored before it is started, so code that runs during start-up already finds a client here.
  subsystem() = std::make_shared<TrackingSubsystem>();
  subsystem()->initialize(std::move(factory), std::move(settings), std::move(components));
}

std::shared_ptr<IEnvironment> EventsBase::environment() {
  if (!subsystem()) throw AnalyticsException(AnalyticsErrors::EVENTS_NOT_INITIALIZED);
  return subsystem()->environment();
}

std::shared_ptr<TrackingManager> EventsBase::trackBase() {
  if (!subsystem()) throw AnalyticsException(AnalyticsErrors::EVENTS_NOT_INITIALIZED);
  return subsystem()->trackingManager();
}

void EventsBase::release() {
  // Taken out first: what the subsystem releases may ask whether a client runs.
  const std::shared_ptr<TrackingSubsystem> released = std::move(subsystem());
  subsystem().reset();
  // The local pointer keeps the subsystem alive through destroy; without a client, release does
  // nothing.
  if (released) released->destroy();
}

}  // namespace zandle::xelor::analytics::sdk
