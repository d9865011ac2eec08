#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/IDeviceInfo.h"
#include "platform/http/IHttpTransport.h"
#include "xelor/analytics/sdk/InputState.h"
#include "xelor/analytics/sdk/SessionInfo.h"
#include "xelor/analytics/sdk/storage/RuntimeFileSystem.h"
#include "xelor/analytics/sdk/tracking/ITrackingFactory.h"

namespace zandle::xelor::analytics::sdk {

// Where the factory's parts come from; everything unset takes the runtime's own.
struct TrackingFactoryOptions {
  // The folder of the analytics store; the user's data folder when none.
  std::optional<std::string> storeFolder;
  // Opens the analytics store; replaces the registry in the folder above.
  RuntimeFileSystem::Opener opener;
  // The HTTP transport; a curl transport on the current runtime when none.
  std::shared_ptr<platform::http::IHttpTransport> transport;
  std::shared_ptr<utils::IDateClock> clock;
  std::shared_ptr<const platform::IDeviceInfo> device;
};

// The runtime's parts of the client: the environment made at construction; the sender, the store and
// the dispatcher each made at the first request. The factory owns the HTTP transport, so releasing it
// ends the delivery thread and whatever is in flight.
class RuntimeTrackingFactory : public ITrackingFactory {
 public:
  static constexpr const char* WORKING_PATH = "AnalyticsEvents";

  RuntimeTrackingFactory(std::optional<std::string> serverUrl, std::shared_ptr<IEnvironment> environment,
                         std::shared_ptr<const SessionInfo> sessionInfo,
                         std::shared_ptr<const InputState> inputState = nullptr, bool isDebug = false,
                         TrackingFactoryOptions options = {});
  ~RuntimeTrackingFactory() override;
  RuntimeTrackingFactory(const RuntimeTrackingFactory&) = delete;
  RuntimeTrackingFactory& operator=(const RuntimeTrackingFactory&) = delete;

  // The build's analytics base URL.
  static std::string defaultServerUrl();

  std::shared_ptr<IEventSender> createEventSender() override;
  std::shared_ptr<IEnvironment> createEnvironment() override { return environment_; }
  std::shared_ptr<IFileSystem> createFileSystem() override;
  std::shared_ptr<IDispatcher> createDispatcher() override;
  std::shared_ptr<utils::IDateClock> createDateClock() override;

  bool isDebug() const { return isDebug_; }
  // The URL the senders post under.
  std::string serverUrl() const { return serverUrl_ ? *serverUrl_ : defaultServerUrl(); }

 protected:
  std::shared_ptr<platform::http::IHttpTransport> transport();
  // The debug logger over the store around a sender.
  std::shared_ptr<IEventSender> wrapForDebug(std::shared_ptr<IEventSender> sender);

  std::shared_ptr<IEventSender> sender_;

 private:
  std::optional<std::string> serverUrl_;
  std::shared_ptr<const SessionInfo> sessionInfo_;
  std::shared_ptr<const InputState> inputState_;
  bool isDebug_;
  TrackingFactoryOptions options_;
  std::shared_ptr<IFileSystem> fileSystem_;
  std::shared_ptr<IEnvironment> environment_;
  std::shared_ptr<IDispatcher> dispatcher_;
  std::shared_ptr<platform::http::IHttpTransport> transport_;
};

}  // namespace zandle::xelor::analytics::sdk
