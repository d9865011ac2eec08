/*
 * A base for queue decorators: a subclass overrides the operations it changes and inherits plain
 * forwarding for the rest. It keeps no state apart from the wrapped queue.
 */
#pragma once

#include <memory>

#include "xelor/analytics/sdk/queue/IPersistentQueue.h"

namespace zandle::xelor::analytics::sdk {

// Forwards every operation to the queue it wraps.
class PersistentQueueProxy : public IPersistentQueue {
 public:
  explicit PersistentQueueProxy(std::shared_ptr<IPersistentQueue> queue) : queue_(std::move(queue)) {}

  void enqueue(Message message) override { queue_->enqueue(std::move(message)); }
  Message dequeue() override { return queue_->dequeue(); }
  Message take(std::int32_t index) override { return queue_->take(index); }
  void removeAt(std::int32_t index) override { queue_->removeAt(index); }
  std::int32_t count() const override { return queue_->count(); }
  // Forwarded as a whole; the inherited default would remove the messages one by one through
  // removeAt and bypass the wrapped queue's own bulk removal.
  void removeMessages(const std::vector<Message>& messages) override { queue_->removeMessages(messages); }

 protected:
  const std::shared_ptr<IPersistentQueue>& queue() const { return queue_; }

 private:
  std::shared_ptr<IPersistentQueue> queue_;
};

}  // namespace zandle::xelor::analytics::sdk
