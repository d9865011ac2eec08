#pragma once

#include <memory>

#include "xelor/analytics/sdk/IEnvironment.h"
#include "xelor/analytics/sdk/dispatch/IDispatcher.h"
#include "xelor/analytics/sdk/net/IEventSender.h"
#include "xelor/analytics/sdk/storage/IFileSystem.h"
#include "xelor/analytics/utils/IDateClock.h"

namespace zandle::xelor::analytics::sdk {

// What the client's start-up asks for.
class ITrackingFactory {
 public:
  virtual ~ITrackingFactory() = default;
  virtual std::shared_ptr<IEventSender> createEventSender() = 0;
  virtual std::shared_ptr<IEnvironment> createEnvironment() = 0;
  virtual std::shared_ptr<IFileSystem> createFileSystem() = 0;
  virtual std::shared_ptr<IDispatcher> createDispatcher() = 0;
  // The wall clock that stamps the messages and times idleness.
  virtual std::shared_ptr<utils::IDateClock> createDateClock() { return utils::IDateClock::system(); }
};

}  // namespace zandle::xelor::analytics::sdk
