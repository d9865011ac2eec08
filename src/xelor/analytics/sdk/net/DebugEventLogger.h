#pragma once

#include <memory>

#include "xelor/analytics/sdk/net/IEventSender.h"
#include "xelor/analytics/sdk/storage/IFileSystem.h"

namespace zandle::xelor::analytics::sdk {

// In debug mode: passes everything on to the sender it wraps and appends every sent message's
// document to the store's "log" entry.
class DebugEventLogger final : public IEventSender {
 public:
  static constexpr const char* LOG_NAME = "log";

  DebugEventLogger(std::shared_ptr<IEventSender> sender, std::shared_ptr<IFileSystem> fileSystem)
      : sender_(std::move(sender)), fileSystem_(std::move(fileSystem)) {}

  void send(const std::shared_ptr<EventMessage>& message, Callback callback = {}) override {
    sender_->send(message, std::move(callback));
    fileSystem_->addData(LOG_NAME, message->toJson());
  }
  void sendBatch(const std::shared_ptr<EventMessageBatch>& batch, Callback callback = {}) override {
    sender_->sendBatch(batch, std::move(callback));
    for (const auto& message : batch->eventMessages()) fileSystem_->addData(LOG_NAME, message->toJson());
  }
  void sendPing(Callback callback = {}) override { sender_->sendPing(std::move(callback)); }

 private:
  std::shared_ptr<IEventSender> sender_;
  std::shared_ptr<IFileSystem> fileSystem_;
};

}  // namespace zandle::xelor::analytics::sdk
