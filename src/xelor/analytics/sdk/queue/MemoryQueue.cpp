/*
 * Front removal and bounds-checked indexed access over a deque, where an empty queue or a bad
 * index gives null or no change instead of an error.
 */
#include "xelor/analytics/sdk/queue/MemoryQueue.h"

namespace zandle::xelor::analytics::sdk {

IPersistentQueue::Message MemoryQueue::dequeue() {
  if (messages_.empty()) return nullptr;
  // Moved out before the pop, which destroys the front element.
  Message message = std::move(messages_.front());
  messages_.pop_front();
  return message;
}

IPersistentQueue::Message MemoryQueue::take(std::int32_t index) {
  if (index < 0 || index >= count()) return nullptr;
  return messages_[static_cast<std::size_t>(index)];
}

void MemoryQueue::removeAt(std::int32_t index) {
  if (index < 0 || index >= count()) return;
  messages_.erase(messages_.begin() + index);
}

}  // namespace zandle::xelor::analytics::sdk
