#pragma once

#include <optional>
#include <string>
#include <utility>

namespace zandle::xelor::analytics::sdk {

// The session record the client starts with: the app version, the analytics application and host
// ids, the first session's id and, optionally, a user id.
class SessionInfo {
 public:
  SessionInfo(std::string appVersion, std::string appId, std::string hostId, std::optional<std::string> sessionId,
              std::optional<std::string> userId = std::nullopt)
      : appVersion_(std::move(appVersion)),
        appId_(std::move(appId)),
        hostId_(std::move(hostId)),
        sessionId_(std::move(sessionId)),
        userId_(std::move(userId)) {}

  const std::string& appVersion() const { return appVersion_; }
  const std::string& appId() const { return appId_; }
  const std::string& hostId() const { return hostId_; }
  const std::optional<std::string>& sessionId() const { return sessionId_; }
  const std::optional<std::string>& userId() const { return userId_; }

 private:
  std::string appVersion_;
  std::string appId_;
  std::string hostId_;
  std::optional<std::string> sessionId_;
  std::optional<std::string> userId_;
};

}  // namespace zandle::xelor::analytics::sdk
