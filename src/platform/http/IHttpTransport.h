#pragma once

#include <functional>
#include <memory>

#include "platform/http/HttpRequest.h"

namespace zandle::platform::http {

// Sends HTTP requests beside the game. A result reaches its callback on the main thread in a later
// turn of the loop, never inside `send`; a result whose guard has gone is dropped.
class IHttpTransport {
 public:
  using Callback = std::function<void(const HttpResult&)>;

  virtual ~IHttpTransport() = default;
  virtual void send(HttpRequest request, std::weak_ptr<const void> guard, Callback callback) = 0;
};

}  // namespace zandle::platform::http
