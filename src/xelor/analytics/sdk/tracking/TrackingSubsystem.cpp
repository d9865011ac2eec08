/*
 * Builds a working client from a factory and takes it apart again. initialize() creates the
 * environment, two layered queues, the sender and the dispatcher, joins them in a TrackingManager,
 * then starts the components with that manager. A non-null trackingManager_ is the mark of a
 * started client: the accessors throw without it and a second initialize() is refused. destroy()
 * clears that mark, after which initialize() may run again.
 */
#include "xelor/analytics/sdk/tracking/TrackingSubsystem.h"

#include <exception>

#include "core/common/Logger.h"
#include "xelor/analytics/sdk/AnalyticsErrors.h"
#include "xelor/analytics/sdk/AnalyticsException.h"
#include "xelor/analytics/sdk/IDisposable.h"
#include "xelor/analytics/sdk/dispatch/SilentModeKillSwitch.h"
#include "xelor/analytics/sdk/queue/BreakingValidationQueue.h"
#include "xelor/analytics/sdk/queue/LimitedQueue.h"
#include "xelor/analytics/sdk/queue/MemoryQueue.h"
#include "xelor/analytics/sdk/queue/PersistentQueue.h"
#include "xelor/analytics/sdk/queue/SilentValidationQueue.h"

namespace zandle::xelor::analytics::sdk {

namespace {

// Wraps from the inside out, so a message travels the other way. With Silent the result is
// LimitedQueue(SilentValidationQueue(base)): the limit sees it first, then validation, then
// storage.
std::shared_ptr<IPersistentQueue> stack(std::shared_ptr<IPersistentQueue> base,
                                        const std::shared_ptr<IEnvironment>& env,
                                        const std::shared_ptr<const Settings>& settings) {
  std::shared_ptr<IPersistentQueue> validated = std::move(base);
  // Options are compared by address, so only the named instances match. With neither of the two,
  // no validation layer is added.
  if (settings->validationOptions() == &ValidationOptions::Silent) {
    validated = std::make_shared<SilentValidationQueue>(validated, settings);
  } else if (settings->validationOptions() == &ValidationOptions::RaiseErrors) {
    validated = std::make_shared<BreakingValidationQueue>(validated, settings);
  }
  return std::make_shared<LimitedQueue>(validated, env, settings);
}

}  // namespace

void TrackingSubsystem::initialize(std::shared_ptr<ITrackingFactory> factory, std::shared_ptr<Settings> settings,
                                   Components components) {
  // Checked before any member is replaced, so a refused second call leaves the running client
  // untouched.
  if (trackingManager_) throw AnalyticsException(AnalyticsErrors::ALREADY_INITIALIZED);
  factory_ = std::move(factory);
  settings_ = settings ? std::shared_ptr<const Settings>(std::move(settings)) : Settings::Default();
  environment_ = factory_->createEnvironment();

  // Only this queue can reach the file system, and createFileSystem() is called only if the
  // settings ask for storage.
  const std::shared_ptr<IPersistentQueue> important =
      settings_->usePersistentStorage()
          ? stack(std::make_shared<PersistentQueue>(factory_->createFileSystem()), environment_, settings_)
          : stack(std::make_shared<MemoryQueue>(), environment_, settings_);
  // Held in memory whatever the settings say, so messages waiting here are lost when the process
  // ends.
  const std::shared_ptr<IPersistentQueue> notImportant =
      stack(std::make_shared<MemoryQueue>(), environment_, settings_);

  auto sender = factory_->createEventSender();
  // The wrapper needs environment_, which therefore has to be created before the dispatcher.
  auto dispatcher = std::make_shared<SilentModeKillSwitch>(factory_->createDispatcher(), environment_);
  // Assigned last of the core parts: if an earlier step throws, the pointer stays null and
  // initialize() can be tried again.
  trackingManager_ = TrackingManager::create(environment_, important, notImportant, std::move(sender),
                                             std::move(dispatcher), settings_, factory_->createDateClock());

  // All components are stored before the first one starts, so destroy() also disposes of one that
  // failed or was never reached.
  for (auto& component : components) components_.push_back(std::move(component));
  for (const auto& component : components_) {
    try {
      component->initialize(trackingManager_);
    } catch (const std::exception& error) {
      core::Logger::trace(std::string("Can't initialize components. Because of : ") + error.what());
      // The first failure ends the loop without failing initialize(). If the second of three
      // throws, the first is running, the third is never initialized, and the manager stays
      // usable.
      break;
    }
  }
}

const std::shared_ptr<TrackingManager>& TrackingSubsystem::trackingManager() const {
  if (!trackingManager_) throw AnalyticsException(AnalyticsErrors::TRACKING_MANAGER_NOT_INITIALIZED);
  return trackingManager_;
}

const std::shared_ptr<IEnvironment>& TrackingSubsystem::environment() const {
  // Tests the manager, not environment_, so an environment left by an initialize() that threw
  // halfway is not handed out.
  if (!trackingManager_) throw AnalyticsException(AnalyticsErrors::TRACKING_MANAGER_NOT_INITIALIZED);
  return environment_;
}

void TrackingSubsystem::destroy() {
  // Components are disposed of while the manager still exists, since they were given it and may
  // use it to stop. A second call finds an empty list and null pointers and does nothing.
  for (const auto& component : components_) {
    if (auto disposable = std::dynamic_pointer_cast<IDisposable>(component)) disposable->dispose();
  }
  components_.clear();
  trackingManager_.reset();
  environment_.reset();
  factory_.reset();
}

}  // namespace zandle::xelor::analytics::sdk
