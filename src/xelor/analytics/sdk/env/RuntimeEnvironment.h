/*
 * Answers what the analytics code asks about its surroundings during one run. The constructor
 * fixes the ids and app facts, while device questions are forwarded to the device object. The
 * store is passed to the constructor and not kept as a member, so what the setters change later
 * lasts for this run only. Offline state, silent mode and the counters are plain shared state:
 * other classes set them through the interface and read them back, and this class does not change
 * them by itself.
 */
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/IDeviceInfo.h"
#include "xelor/analytics/sdk/IEnvironment.h"
#include "xelor/analytics/sdk/SessionInfo.h"
#include "xelor/analytics/sdk/storage/IFileSystem.h"

namespace zandle::xelor::analytics::sdk {

// The environment of one run. The user and device ids come from the analytics store, made and written
// to the device at once when absent; the device properties are read at each access.
class RuntimeEnvironment final : public IEnvironment {
 public:
  static constexpr const char* CLIENT_VERSION = "1.4.33.0";
  // Joined with the version above, it gives "Runtime.Analytics.SDK v.1.4.33.0" as the initial SDK
  // text.
  static constexpr const char* SDK_PREFIX = "Runtime.Analytics.SDK v.";
  // These two are the keys in the store. With a changed key, the ids saved earlier are no longer
  // found and new ones are made.
  static constexpr const char* USER_ID = "UserId";
  static constexpr const char* DEVICE_ID = "DeviceId";

  RuntimeEnvironment(const std::shared_ptr<const SessionInfo>& sessionInfo, const std::shared_ptr<IFileSystem>& store,
                     std::shared_ptr<const InputState> inputState = nullptr,
                     std::shared_ptr<const platform::IDeviceInfo> device = nullptr);

  const WindowState& windowState() const override { return WindowState::Undefined; }
  std::shared_ptr<const InputState> inputState() const override { return inputState_; }
  const ScreenOrientation& screenOrientation() const override { return ScreenOrientation::None; }
  std::string os() const override { return device_->os(); }
  std::string screenResolution() const override { return device_->screenResolution(); }
  std::string language() const override { return device_->language(); }
  std::string userId() const override { return userId_; }
  // For example, type "Desktop" and version "1.0" give "Desktop version=1.0".
  std::string player() const override { return device_->playerType() + " version=" + device_->playerVersion(); }
  bool isOffline() const override { return isOffline_; }
  void setIsOffline(bool offline) override { isOffline_ = offline; }
  std::string appVersion() const override { return appVersion_; }
  void setAppVersion(std::string appVersion) { appVersion_ = std::move(appVersion); }
  std::string SDK() const override { return SDK_; }
  // Replaces the whole text, prefix included, not just the version.
  void setSDK(std::string sdk) { SDK_ = std::move(sdk); }
  std::string deviceId() const override { return deviceId_; }
  std::optional<std::string> gamePlayId() const override { return gamePlayId_; }
  void setGamePlayContext(std::shared_ptr<GamePlayContext> context) override;
  std::shared_ptr<GamePlayContext> getGamePlayContext(
      const std::optional<std::string>& gamePlayId = std::nullopt) const override;
  void clearGamePlayContext(const std::optional<std::string>& gamePlayId) override;
  std::int32_t eventNumber() const override { return eventNumber_; }
  // Callers do the counting: the number is stored as given, with no check that it grows.
  void setEventNumber(std::int32_t number) override { eventNumber_ = number; }
  std::string appId() const override { return appId_; }
  std::int32_t stepNumber() const override { return stepNumber_; }
  void setStepNumber(std::int32_t number) override { stepNumber_ = number; }
  std::string hostId() const override { return hostId_; }
  std::string appInstanceId() const override { return appInstanceId_; }
  std::string sessionId() const override { return sessionId_; }
  void setSessionId(std::string sessionId) override { sessionId_ = std::move(sessionId); }
  bool silentMode() const override { return silentMode_; }
  void setSilentMode(bool silent) override { silentMode_ = silent; }

 private:
  // The GUID stored under the key, made and written when the key holds no non-empty text.
  static std::string storedGuid(IFileSystem& store, const std::string& key);

  // Not null after construction: a null argument is replaced by the runtime's own device info, so
  // the getters use it without a check.
  std::shared_ptr<const platform::IDeviceInfo> device_;
  std::shared_ptr<const InputState> inputState_;
  std::string SDK_;
  // Made anew for each environment object and not stored, unlike the device id.
  std::string appInstanceId_;
  std::string sessionId_;
  std::string userId_;
  std::string deviceId_;
  std::string appId_;
  std::string hostId_;
  std::string appVersion_;
  std::int32_t stepNumber_ = 0;
  std::int32_t eventNumber_ = 0;
  bool isOffline_ = false;
  bool silentMode_ = false;
  // Contexts by play id. Clearing the current id removes nothing here, so late lookups by an
  // explicit id still work.
  std::map<std::string, std::shared_ptr<GamePlayContext>> contexts_;
  // Starts with a value rather than nullopt, so gamePlayId() has a value even before the first
  // context is set; nullopt appears after a matching clear.
  std::optional<std::string> gamePlayId_ = std::string();
};

}  // namespace zandle::xelor::analytics::sdk
