/*
 * Polls a list of environment properties and reports differences as events. The constructor takes
 * the first snapshot, initialize starts the timer and reports the full set, and each tick runs
 * check, which compares fresh values with the snapshot and replaces it when something differs. A
 * shared_ptr must own the object before initialize is called, because the timer callback takes a
 * weak reference from it.
 */
#include "xelor/analytics/sdk/tracking/EnvironmentWatcher.h"

#include <cctype>
#include <exception>

#include "core/common/Logger.h"
#include "xelor/analytics/sdk/tracking/TrackingManager.h"

namespace zandle::xelor::analytics::sdk {

EnvironmentWatcher::EnvironmentWatcher(std::shared_ptr<IEnvironment> environment, std::shared_ptr<ITimer> timer,
                                       TimeSpan period, const std::vector<std::string>& extraProperties)
    : environment_(std::move(environment)),
      timer_(std::move(timer)),
      period_(period),
      properties_{"windowState", "inputState", "screenResolution", "screenOrientation", "locale"} {
  // valueOf also knows os and language, which are watched only when they are passed in here.
  properties_.insert(properties_.end(), extraProperties.begin(), extraProperties.end());
  for (const auto& property : properties_) remembered_[property] = valueOf(property);
}

EnvironmentWatcher::~EnvironmentWatcher() {
  if (timer_) timer_->dispose();
}

std::string EnvironmentWatcher::valueOf(const std::string& property) const {
  if (property == "windowState") return environment_->windowState().toString();
  if (property == "inputState") {
    const auto state = environment_->inputState();
    // A missing input state reads as empty text, so its appearance or loss counts as a change.
    return state ? state->toString() : "";
  }
  if (property == "screenResolution") return environment_->screenResolution();
  if (property == "screenOrientation") return environment_->screenOrientation().toString();
  if (property == "os") return environment_->os();
  if (property == "language") return environment_->language();
  return "";
}

std::string EnvironmentWatcher::keyOf(const std::string& property) {
  std::string key = property;
  // Turns windowState into WindowState. The unsigned char cast is needed because toupper is
  // undefined for most negative values.
  if (!key.empty()) key[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(key[0])));
  return key;
}

void EnvironmentWatcher::initialize(std::shared_ptr<TrackingManager> trackingManager) {
  trackingManager_ = std::move(trackingManager);
  // The weak pointer keeps the timer from owning the watcher; a tick that comes after its
  // destruction does nothing.
  timer_->init(
      [weak = weak_from_this()](platform::Event&) {
        if (const auto self = weak.lock()) self->check();
      },
      period_);
  Payload payload;
  for (const auto& property : properties_) payload.set(keyOf(property), valueOf(property));
  trackingManager_->customEvent(EVENT_NAME, true, std::move(payload));
}

void EnvironmentWatcher::check() {
  try {
    Payload changed;
    std::map<std::string, std::string> current;
    for (const auto& property : properties_) {
      current[property] = valueOf(property);
      if (current[property] != remembered_[property]) changed.set(keyOf(property), current[property]);
    }
    if (changed.empty()) return;
    // The snapshot is replaced before the event is sent, so a change is not reported again if
    // customEvent throws.
    remembered_ = std::move(current);
    trackingManager_->customEvent(EVENT_NAME, true, std::move(changed));
  } catch (const std::exception& error) {
    core::Logger::trace(std::string("EnvironmentWatcher => check :: ") + error.what());
  }
}

}  // namespace zandle::xelor::analytics::sdk
