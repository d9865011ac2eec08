/*
 * Fills in the start-up parts the caller left out, builds the idle, flush and environment
 * components, and hands everything to EventsBase::initialize. Settings are resolved first because
 * the debug flag, two timeouts and the flush worker all depend on them.
 */
#include "xelor/analytics/sdk/tracking/Events.h"

#include "xelor/analytics/sdk/AnalyticsErrors.h"
#include "xelor/analytics/sdk/AnalyticsException.h"
#include "xelor/analytics/sdk/dispatch/AnalyticsTimer.h"
#include "xelor/analytics/sdk/tracking/EnvironmentWatcher.h"
#include "xelor/analytics/sdk/tracking/EventsFlushWorker.h"
#include "xelor/analytics/sdk/tracking/IdleDetectionWorker.h"
#include "xelor/analytics/sdk/tracking/RuntimeTrackingFactory.h"

namespace zandle::xelor::analytics::sdk {

void Events::initialize(std::shared_ptr<const SessionInfo> sessionInfo, std::shared_ptr<const InputState> inputState,
                        std::optional<std::string> eventServer, std::shared_ptr<IEnvironment> environment,
                        std::shared_ptr<Settings> settings, std::shared_ptr<ITrackingFactory> factory) {
  // Checked before anything is built, so a refused second start creates no factory, timer or
  // component.
  if (isInitialized()) throw AnalyticsException(AnalyticsErrors::ALREADY_INITIALIZED);
  if (!settings) settings = Settings::Default();
  // This compares addresses: only the RaiseErrors object itself turns debug on, not an equal copy
  // of it.
  const bool debug = settings->validationOptions() == &ValidationOptions::RaiseErrors;
  // The server, environment, session and input arguments are used only here, so they have no
  // effect when the caller brings a factory.
  if (!factory) {
    factory = std::make_shared<RuntimeTrackingFactory>(std::move(eventServer), std::move(environment),
                                                       std::move(sessionInfo), std::move(inputState), debug);
  }
  TrackingSubsystem::Components components;
  components.push_back(
      std::make_shared<IdleDetectionWorker>(settings->idleTimeout(), std::make_shared<AnalyticsTimer>()));
  components.push_back(std::make_shared<EventsFlushWorker>(settings));
  // The environment has to be fetched before the last call moves the factory away.
  components.push_back(std::make_shared<EnvironmentWatcher>(
      factory->createEnvironment(), std::make_shared<AnalyticsTimer>(), TimeSpan(settings->environmentCheckTimeout()),
      std::vector<std::string>{"os"}));
  EventsBase::initialize(std::move(factory), std::move(settings), std::move(components));
}

}  // namespace zandle::xelor::analytics::sdk
