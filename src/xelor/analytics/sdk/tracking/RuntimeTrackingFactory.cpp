/*
 * Supplies the tracking client with its environment, sender, store, dispatcher and clock,
 * preferring what the options provide over the runtime's own. Parts are created on demand and kept
 * in members, so they share one file system and one transport. The destructor shuts down a curl
 * transport before the members go.
 */
#include "xelor/analytics/sdk/tracking/RuntimeTrackingFactory.h"

#include "BuildSettings.h"
#include "platform/Runtime.h"
#include "platform/http/CurlHttpTransport.h"
#include "xelor/analytics/sdk/dispatch/BackgroundWorker.h"
#include "xelor/analytics/sdk/env/RuntimeEnvironment.h"
#include "xelor/analytics/sdk/net/DebugEventLogger.h"
#include "xelor/analytics/sdk/net/HttpEventSender.h"

namespace zandle::xelor::analytics::sdk {

RuntimeTrackingFactory::RuntimeTrackingFactory(std::optional<std::string> serverUrl,
                                               std::shared_ptr<IEnvironment> environment,
                                               std::shared_ptr<const SessionInfo> sessionInfo,
                                               std::shared_ptr<const InputState> inputState, bool isDebug,
                                               TrackingFactoryOptions options)
    : serverUrl_(std::move(serverUrl)),
      sessionInfo_(std::move(sessionInfo)),
      inputState_(std::move(inputState)),
      isDebug_(isDebug),
      options_(std::move(options)),
      environment_(std::move(environment)) {
  // Runs in the body because createFileSystem reads options_ and fileSystem_, which must be
  // constructed by then. The members are used since the parameters have been moved from. The store
  // made here is the same one later createFileSystem calls return.
  if (!environment_)
    environment_ = std::make_shared<RuntimeEnvironment>(sessionInfo_, createFileSystem(), inputState_, options_.device);
}

RuntimeTrackingFactory::~RuntimeTrackingFactory() {
  // The sender's requests go with the transport; a curl transport joins its thread here.
  if (auto* curl = dynamic_cast<platform::http::CurlHttpTransport*>(transport_.get())) curl->shutdown();
}

std::string RuntimeTrackingFactory::defaultServerUrl() { return BuildSettings::ANALYTICS_BASE_URL; }

// The choice is made once, at the first call. Without a transport in the options, the current
// runtime is needed at that moment. A curl transport that came from the options is also shut down
// by the destructor once it has been fetched here.
std::shared_ptr<platform::http::IHttpTransport> RuntimeTrackingFactory::transport() {
  if (!transport_) {
    transport_ = options_.transport
                     ? options_.transport
                     : std::make_shared<platform::http::CurlHttpTransport>(platform::Runtime::current().deferred());
  }
  return transport_;
}

// The logger gets the factory's shared file system, not a store of its own.
std::shared_ptr<IEventSender> RuntimeTrackingFactory::wrapForDebug(std::shared_ptr<IEventSender> sender) {
  return std::make_shared<DebugEventLogger>(std::move(sender), createFileSystem());
}

std::shared_ptr<IEventSender> RuntimeTrackingFactory::createEventSender() {
  // A derived class can fill sender_ beforehand, and then no HTTP sender or transport is made.
  // Only an unset URL falls back to the default; a given one is used as it is.
  if (!sender_) sender_ = HttpEventSender::create(serverUrl(), transport());
  if (isDebug_) sender_ = wrapForDebug(sender_);
  return sender_;
}

std::shared_ptr<IFileSystem> RuntimeTrackingFactory::createFileSystem() {
  if (!fileSystem_) {
    // The store folder matters only when no opener is given.
    auto opener = options_.opener ? options_.opener : RuntimeFileSystem::registryOpener(options_.storeFolder);
    fileSystem_ = std::make_shared<RuntimeFileSystem>(WORKING_PATH, std::move(opener));
  }
  return fileSystem_;
}

std::shared_ptr<IDispatcher> RuntimeTrackingFactory::createDispatcher() {
  // Later calls return this same dispatcher.
  if (!dispatcher_) dispatcher_ = BackgroundWorker::create(isDebug_);
  return dispatcher_;
}

std::shared_ptr<utils::IDateClock> RuntimeTrackingFactory::createDateClock() {
  // Nothing is cached: the options' clock, if set, is returned each time.
  return options_.clock ? options_.clock : utils::IDateClock::system();
}

}  // namespace zandle::xelor::analytics::sdk
