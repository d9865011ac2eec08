#pragma once

#include <optional>
#include <string>

namespace zandle::platform::http {

// The one rule for where the player's ids may go: https to any host, plain http only to this machine.

// "localhost", "[::1]" or a dotted 127.x address.
inline bool isLoopbackHost(const std::string& host) {
  if (host == "localhost" || host == "[::1]") return true;
  if (host.rfind("127.", 0) != 0) return false;
  return host.find_first_not_of("0123456789.") == std::string::npos;
}

// The URL as it may be used: https as it stands, http to a loopback host as it stands, any other http
// turned into https; none for anything else.
inline std::optional<std::string> secureServerUrl(const std::string& url) {
  const std::string https = "https://", http = "http://";
  if (url.rfind(https, 0) == 0) return url.size() > https.size() ? std::optional(url) : std::nullopt;
  if (url.rfind(http, 0) != 0) return std::nullopt;
  const std::string rest = url.substr(http.size());
  const std::string authority = rest.substr(0, rest.find_first_of("/?#"));
  if (authority.empty()) return std::nullopt;
  // A user part could make "localhost:1@elsewhere" look local.
  if (authority.find('@') != std::string::npos) return https + rest;
  std::string host = authority;
  if (host.front() == '[') {
    host = host.substr(0, host.find(']') + 1);
  } else {
    host = host.substr(0, host.find(':'));
  }
  if (isLoopbackHost(host)) return url;
  return https + rest;
}

// Whether a request may go to the URL unchanged.
inline bool isAllowedUrl(const std::string& url) {
  const auto secure = secureServerUrl(url);
  return secure && *secure == url;
}

}  // namespace zandle::platform::http
