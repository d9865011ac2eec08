#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "xelor/analytics/sdk/GamePlayContext.h"
#include "xelor/analytics/sdk/InputState.h"
#include "xelor/analytics/sdk/ScreenOrientation.h"
#include "xelor/analytics/sdk/WindowState.h"

namespace zandle::xelor::analytics::sdk {

// The tracking client's run-time context: the identities and counters every message carries, the
// offline and silent flags, the gameplay contexts and a few device properties.
class IEnvironment {
 public:
  virtual ~IEnvironment() = default;

  virtual const WindowState& windowState() const = 0;
  virtual std::shared_ptr<const InputState> inputState() const = 0;
  virtual const ScreenOrientation& screenOrientation() const = 0;
  virtual std::string os() const = 0;
  virtual std::string screenResolution() const = 0;
  virtual std::string language() const = 0;
  virtual std::string userId() const = 0;
  virtual std::string player() const = 0;
  virtual bool isOffline() const = 0;
  virtual void setIsOffline(bool offline) = 0;
  virtual std::string appVersion() const = 0;
  virtual std::string SDK() const = 0;
  virtual std::string deviceId() const = 0;
  // The current gameplay: "" before the first, none after the current one has ended.
  virtual std::optional<std::string> gamePlayId() const = 0;
  // Keeps the context under its id and makes that id current.
  virtual void setGamePlayContext(std::shared_ptr<GamePlayContext> context) = 0;
  // The context kept under the id (the current one when none is given), or none.
  virtual std::shared_ptr<GamePlayContext> getGamePlayContext(
      const std::optional<std::string>& gamePlayId = std::nullopt) const = 0;
  // Ends the current gameplay when it is the given one; the context stays kept.
  virtual void clearGamePlayContext(const std::optional<std::string>& gamePlayId) = 0;
  virtual std::int32_t eventNumber() const = 0;
  virtual void setEventNumber(std::int32_t number) = 0;
  virtual std::string appId() const = 0;
  virtual std::int32_t stepNumber() const = 0;
  virtual void setStepNumber(std::int32_t number) = 0;
  virtual std::string hostId() const = 0;
  virtual std::string appInstanceId() const = 0;
  virtual std::string sessionId() const = 0;
  virtual void setSessionId(std::string sessionId) = 0;
  virtual bool silentMode() const = 0;
  virtual void setSilentMode(bool silent) = 0;
};

}  // namespace zandle::xelor::analytics::sdk
