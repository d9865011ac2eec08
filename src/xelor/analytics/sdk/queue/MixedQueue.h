#pragma once

#include <memory>

#include "xelor/analytics/sdk/queue/IPersistentQueue.h"

namespace zandle::xelor::analytics::sdk {

// The important and the not-important queue as one: important messages first. New messages go to the
// not-important queue.
class MixedQueue final : public IPersistentQueue {
 public:
  static constexpr const char* OUT_OF_RANGE = "Index out of the range of queue";

  MixedQueue(std::shared_ptr<IPersistentQueue> important, std::shared_ptr<IPersistentQueue> notImportant)
      : important_(std::move(important)), notImportant_(std::move(notImportant)) {}

  void enqueue(Message message) override { notImportant_->enqueue(std::move(message)); }
  Message dequeue() override;
  // Throws std::out_of_range outside the queue.
  Message take(std::int32_t index) override;
  void removeAt(std::int32_t index) override;
  std::int32_t count() const override { return important_->count() + notImportant_->count(); }
  void removeMessages(const std::vector<Message>& messages) override;

 private:
  std::shared_ptr<IPersistentQueue> important_;
  std::shared_ptr<IPersistentQueue> notImportant_;
};

}  // namespace zandle::xelor::analytics::sdk
