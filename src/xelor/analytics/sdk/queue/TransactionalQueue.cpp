/*
 * Tracks one send over a queue with two lists: messages handed out but still queued, and new
 * messages held back. Calls to dequeue fill the first list; commit then applies both to the queue,
 * or rollback discards both, and the object is ready for another round.
 */
#include "xelor/analytics/sdk/queue/TransactionalQueue.h"

#include <algorithm>

namespace zandle::xelor::analytics::sdk {

bool TransactionalQueue::isHandedOut(const Message& message) const {
  return std::find(handedOut_.begin(), handedOut_.end(), message) != handedOut_.end();
}

IPersistentQueue::Message TransactionalQueue::peek() {
  const std::int32_t total = queue_->count();
  for (std::int32_t index = 0; index < total; ++index) {
    Message message = queue_->take(index);
    if (message && !isHandedOut(message)) return message;
  }
  return nullptr;
}

IPersistentQueue::Message TransactionalQueue::dequeue() {
  Message message = peek();
  if (message) handedOut_.push_back(message);
  return message;
}

std::int32_t TransactionalQueue::count() const {
  // With 5 queued, 1 pending and 2 handed out, the count is 4.
  return queue_->count() + static_cast<std::int32_t>(pending_.size()) - static_cast<std::int32_t>(handedOut_.size());
}

void TransactionalQueue::commit() {
  std::vector<Message> pending;
  pending.swap(pending_);
  for (Message& message : pending) queue_->enqueue(std::move(message));
  std::vector<Message> handedOut;
  handedOut.swap(handedOut_);
  queue_->removeMessages(handedOut);
}

void TransactionalQueue::rollback() {
  handedOut_.clear();
  pending_.clear();
}

void TransactionalQueue::drop(const Message& message) {
  // Taken off this list as well, or count would go on subtracting a message the queue no longer
  // holds.
  std::erase(handedOut_, message);
  queue_->removeMessages({message});
}

}  // namespace zandle::xelor::analytics::sdk
