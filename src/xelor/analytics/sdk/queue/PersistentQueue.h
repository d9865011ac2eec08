#pragma once

#include <deque>
#include <memory>

#include "xelor/analytics/sdk/queue/IPersistentQueue.h"
#include "xelor/analytics/sdk/storage/IFileSystem.h"

namespace zandle::xelor::analytics::sdk {

// Messages in order, each mirrored in the analytics store under its `eventId` from its enqueue until it
// leaves the queue; a new queue starts with what the store holds, oldest first.
class PersistentQueue final : public IPersistentQueue {
 public:
  explicit PersistentQueue(std::shared_ptr<IFileSystem> fileSystem);

  // Stores the message (a write) and then appends it.
  void enqueue(Message message) override;
  Message dequeue() override;
  Message take(std::int32_t index) override;
  void removeAt(std::int32_t index) override;
  std::int32_t count() const override { return static_cast<std::int32_t>(messages_.size()); }
  void removeMessages(const std::vector<Message>& messages) override;

 private:
  void forget(const Message& message);

  std::shared_ptr<IFileSystem> fileSystem_;
  std::deque<Message> messages_;
};

}  // namespace zandle::xelor::analytics::sdk
