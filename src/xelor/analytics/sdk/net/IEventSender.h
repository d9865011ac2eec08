#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/EventDispatcher.h"
#include "xelor/analytics/sdk/EventMessage.h"
#include "xelor/analytics/sdk/EventMessageBatch.h"

namespace zandle::xelor::analytics::sdk {

// The result of one send: its result text ("complete", "server_decline" or "error") and the HTTP
// status seen (0 when none, or when nothing was posted).
struct SendResult {
  std::string type;
  int status = 0;
};

// Turns a message, a batch or a probe into one request and reports one result to its callback.
class IEventSender : public platform::EventDispatcher {
 public:
  using Callback = std::function<void(const SendResult& result)>;

  virtual void send(const std::shared_ptr<EventMessage>& message, Callback callback = {}) = 0;
  virtual void sendBatch(const std::shared_ptr<EventMessageBatch>& batch, Callback callback = {}) = 0;
  virtual void sendPing(Callback callback = {}) = 0;
};

}  // namespace zandle::xelor::analytics::sdk
