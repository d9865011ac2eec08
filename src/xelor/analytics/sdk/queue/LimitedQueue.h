/*
 * Puts an offline-only size check in front of a wrapped queue; messages that pass it go to that
 * queue unchanged.
 */
#pragma once

#include <memory>

#include "xelor/analytics/sdk/IEnvironment.h"
#include "xelor/analytics/sdk/Settings.h"
#include "xelor/analytics/sdk/queue/PersistentQueueProxy.h"

namespace zandle::xelor::analytics::sdk {

// The cap while offline: a full queue drops new messages without a word, only while offline.
class LimitedQueue final : public PersistentQueueProxy {
 public:
  LimitedQueue(std::shared_ptr<IPersistentQueue> queue, std::shared_ptr<IEnvironment> environment,
               const std::shared_ptr<const Settings>& settings)
      : PersistentQueueProxy(std::move(queue)),
        environment_(std::move(environment)),
        offlineMessagesCount_(settings->offlineMessagesCount()) {}

  void enqueue(Message message) override {
    // With a limit of 100, a message that finds 99 queued is passed on and one that finds 100 is
    // dropped.
    if (environment_->isOffline() && count() >= offlineMessagesCount_) return;
    PersistentQueueProxy::enqueue(std::move(message));
  }

 private:
  std::shared_ptr<IEnvironment> environment_;
  // Read once at construction, so a later change in the settings does not reach this queue.
  std::int32_t offlineMessagesCount_;
};

}  // namespace zandle::xelor::analytics::sdk
