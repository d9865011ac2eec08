/*
 * Settles the ids of a run in the constructor and keeps the play contexts by id. Session facts are
 * copied first, then the user and device ids are taken from the session or the store, with
 * in-memory GUIDs as the fallback when that throws. After construction the store is no longer
 * used. The context methods share a map and a current id, which serves as the default for lookups.
 */
#include "xelor/analytics/sdk/env/RuntimeEnvironment.h"

#include <exception>

#include "core/common/Logger.h"
#include "platform/Guid.h"
#include "platform/RuntimeDeviceInfo.h"
#include "xelor/analytics/sdk/env/Md5Id.h"

namespace zandle::xelor::analytics::sdk {

RuntimeEnvironment::RuntimeEnvironment(const std::shared_ptr<const SessionInfo>& sessionInfo,
                                       const std::shared_ptr<IFileSystem>& store,
                                       std::shared_ptr<const InputState> inputState,
                                       std::shared_ptr<const platform::IDeviceInfo> device)
    : device_(device ? std::move(device) : std::make_shared<platform::RuntimeDeviceInfo>()),
      inputState_(inputState ? std::move(inputState) : InputState::Undefined()),
      SDK_(std::string(SDK_PREFIX) + CLIENT_VERSION),
      appInstanceId_(platform::Guid::create()) {
  if (sessionInfo) {
    appId_ = sessionInfo->appId();
    hostId_ = sessionInfo->hostId();
    appVersion_ = sessionInfo->appVersion();
  }
  // A null sessionInfo or an absent session id gives a new GUID, which is not written to the
  // store.
  sessionId_ = sessionInfo && sessionInfo->sessionId() ? *sessionInfo->sessionId() : platform::Guid::create();
  try {
    if (!store) throw std::runtime_error("no analytics store");
    const auto& given = sessionInfo ? sessionInfo->userId() : std::nullopt;
    // A user id given by the session is hashed, so the same account gives the same id on each
    // start, and it is not stored. Only without one does the stored GUID count.
    userId_ = given && !given->empty() ? Md5Id::of(*given) : storedGuid(*store, USER_ID);
    deviceId_ = storedGuid(*store, DEVICE_ID);
  } catch (const std::exception& error) {
    // Ids for this run only, rather than no analytics or no game.
    core::Logger::log("Warning! The analytics ids are kept in memory for this run: ", error.what());
    // The user id may have been settled before the device id failed; it is then kept.
    if (userId_.empty()) userId_ = platform::Guid::create();
    deviceId_ = platform::Guid::create();
  }
}

std::string RuntimeEnvironment::storedGuid(IFileSystem& store, const std::string& key) {
  // A value of another type or an empty text counts as absent and is overwritten below.
  if (const auto value = store.loadData(key); value && value->is_string() && !value->get<std::string>().empty())
    return value->get<std::string>();
  std::string guid = platform::Guid::create();
  // Written at once: a kill right after a first start must not give new ids next time.
  store.saveData(key, guid);
  return guid;
}

void RuntimeEnvironment::setGamePlayContext(std::shared_ptr<GamePlayContext> context) {
  if (!context) return;
  // The id is copied before the context is moved away. A context with an id already known replaces
  // the earlier one.
  const std::string id = context->gamePlayId();
  contexts_[id] = std::move(context);
  gamePlayId_ = id;
}

std::shared_ptr<GamePlayContext> RuntimeEnvironment::getGamePlayContext(
    const std::optional<std::string>& gamePlayId) const {
  // An explicit id wins over the current one; an unknown id gives null.
  const std::optional<std::string>& id = gamePlayId ? gamePlayId : gamePlayId_;
  if (!id) return nullptr;
  const auto found = contexts_.find(*id);
  return found == contexts_.end() ? nullptr : found->second;
}

void RuntimeEnvironment::clearGamePlayContext(const std::optional<std::string>& gamePlayId) {
  // Only the current id is cleared, and only when it matches, so ending an older play leaves a
  // newer one current. The context stays in the map and can still be found by its id.
  if (gamePlayId_ == gamePlayId) gamePlayId_.reset();
}

}  // namespace zandle::xelor::analytics::sdk
