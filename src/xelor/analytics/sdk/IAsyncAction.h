#pragma once

#include <exception>

#include "platform/Event.h"
#include "platform/EventDispatcher.h"
#include "xelor/analytics/sdk/AsyncStatus.h"

namespace zandle::xelor::analytics::sdk {

// The handle of one deferred call. It reports the end of the call with one "complete" event.
class IAsyncAction : public platform::EventDispatcher {
 public:
  // Started, then Completed, Exception or Canceled.
  virtual const AsyncStatus& status() const = 0;
  // What the call raised, or none.
  virtual std::exception_ptr exception() const = 0;
  virtual void execute() = 0;
  virtual void cancel() = 0;
  virtual void destroy() = 0;
  // Hear the end here rather than through addEventListener: an action that has already ended answers
  // a listener added later at once.
  virtual void addCompleteListener(const platform::Listener& listener) = 0;
};

}  // namespace zandle::xelor::analytics::sdk
