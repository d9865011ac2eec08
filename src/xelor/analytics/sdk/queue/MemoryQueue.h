#pragma once

#include <deque>

#include "xelor/analytics/sdk/queue/IPersistentQueue.h"

namespace zandle::xelor::analytics::sdk {

// Messages in memory only, in order.
class MemoryQueue final : public IPersistentQueue {
 public:
  void enqueue(Message message) override { messages_.push_back(std::move(message)); }
  Message dequeue() override;
  // None outside the queue.
  Message take(std::int32_t index) override;
  // Outside the queue, removes nothing.
  void removeAt(std::int32_t index) override;
  std::int32_t count() const override { return static_cast<std::int32_t>(messages_.size()); }

 private:
  std::deque<Message> messages_;
};

}  // namespace zandle::xelor::analytics::sdk
