#pragma once

#include <memory>
#include <string>

#include "platform/EventDispatcher.h"
#include "platform/http/IHttpTransport.h"

namespace zandle::xelor::analytics::sdk {

// One request of the analytics protocol. Its result is sent as an event of one of three types, always
// in a later turn than `send`: a 2xx answer is "complete"; 400, 403 or 500, as an answer or seen before
// a failure, "server_decline"; anything else "error" (other statuses, no connection, TLS, time-out, a
// cut transfer, a request that could not start).
class HttpClient final : public platform::EventDispatcher {
 public:
  static constexpr const char* COMPLETE = "complete";
  static constexpr const char* SERVER_DECLINE = "server_decline";
  static constexpr const char* ERROR = "error";

  static std::shared_ptr<HttpClient> create(std::string url, std::shared_ptr<platform::http::IHttpTransport> transport);

  void send(const std::string& message = "", const std::string& method = "POST");
  // The HTTP status of the last answer, 0 before any.
  int lastStatus() const { return status_; }
  // The transport's reason for the last failure, for the trace.
  const std::string& lastReason() const { return reason_; }
  const std::string& url() const { return url_; }

  static const char* resultOf(const platform::http::HttpResult& result);

 private:
  HttpClient(std::string url, std::shared_ptr<platform::http::IHttpTransport> transport)
      : url_(std::move(url)), transport_(std::move(transport)) {}
  void report(const platform::http::HttpResult& result);

  std::string url_;
  std::shared_ptr<platform::http::IHttpTransport> transport_;
  int status_ = 0;
  std::string reason_;
};

}  // namespace zandle::xelor::analytics::sdk
