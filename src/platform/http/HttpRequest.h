#pragma once

#include <string>
#include <utility>
#include <vector>

namespace zandle::platform::http {

struct HttpRequest {
  std::string method = "POST";  // "POST" or "GET"
  std::string url;
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;
};

// Why a request ended without a whole answer.
enum class HttpFailure {
  NONE,
  REFUSED,      // no connection could be made
  NAME_LOOKUP,  // the host name did not resolve
  TLS,          // the handshake or the verification failed
  TIMEOUT,      // the connect or the total time-out passed
  CUT,          // the transfer broke off, or the answer was not HTTP
  START,        // the request could not be started (a URL refused by the rule, a bad method)
};

struct HttpResult {
  // A whole answer arrived, whatever its status.
  bool completed = false;
  // The HTTP status seen, 0 when none.
  int status = 0;
  HttpFailure failure = HttpFailure::NONE;
  // The transport's reason, for the trace.
  std::string reason;

  static HttpResult completion(int status) { return {true, status, HttpFailure::NONE, {}}; }
  static HttpResult failed(HttpFailure failure, int status, std::string reason) {
    return {false, status, failure, std::move(reason)};
  }
};

}  // namespace zandle::platform::http
