/*
 * Sends one request through the transport and turns its result into a typed event. The send method
 * clears the previous status and reason, then hands the transport a callback holding only a weak
 * reference; report stores the result and dispatches the event.
 */
#include "xelor/analytics/sdk/net/HttpClient.h"

#include "core/common/Logger.h"

namespace zandle::xelor::analytics::sdk {

using platform::http::HttpResult;

std::shared_ptr<HttpClient> HttpClient::create(std::string url,
                                               std::shared_ptr<platform::http::IHttpTransport> transport) {
  return std::shared_ptr<HttpClient>(new HttpClient(std::move(url), std::move(transport)));
}

const char* HttpClient::resultOf(const HttpResult& result) {
  // Judged by status alone, so a 500 followed by a cut transfer is still a decline, while a cut
  // 200 is an error, as is a completed 404.
  const bool declined = result.status == 400 || result.status == 403 || result.status == 500;
  if (result.completed && result.status >= 200 && result.status < 300) return COMPLETE;
  return declined ? SERVER_DECLINE : ERROR;
}

void HttpClient::send(const std::string& message, const std::string& method) {
  status_ = 0;
  reason_.clear();
  platform::http::HttpRequest request;
  request.method = method;
  request.url = url_;
  request.body = message;
  const std::weak_ptr<HttpClient> self = std::static_pointer_cast<HttpClient>(shared_from_this());
  // The transport calls back only while this client lives, and holds it for the call.
  transport_->send(std::move(request), self, [self](const HttpResult& result) {
    if (const auto client = self.lock()) client->report(result);
  });
}

void HttpClient::report(const HttpResult& result) {
  // Stored before the dispatch, so that listeners can read lastStatus() and lastReason() while
  // handling the event.
  status_ = result.status;
  reason_ = result.reason;
  if (!result.completed) core::Logger::trace("HttpClient => " + url_ + " :: " + result.reason);
  platform::Event event(resultOf(result));
  dispatchEvent(event);
}

}  // namespace zandle::xelor::analytics::sdk
