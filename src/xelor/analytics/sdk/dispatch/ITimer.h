/*
 * Interface for running an action periodically: init supplies the action and its period, and each
 * call receives the tick's event.
 */
#pragma once

#include <functional>

#include "platform/Event.h"
#include "xelor/analytics/sdk/IDisposable.h"
#include "xelor/analytics/sdk/TimeSpan.h"

namespace zandle::xelor::analytics::sdk {

// A periodic call.
class ITimer : public IDisposable {
 public:
  using Action = std::function<void(platform::Event& tick)>;

  virtual void init(Action action, const TimeSpan& period) = 0;
};

}  // namespace zandle::xelor::analytics::sdk
