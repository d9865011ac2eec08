/*
 * Presents two queues as one index range, with the important queue's messages at the low indexes.
 * No message is stored here, so an index holds only until either queue changes.
 */
#include "xelor/analytics/sdk/queue/MixedQueue.h"

#include <stdexcept>

namespace zandle::xelor::analytics::sdk {

IPersistentQueue::Message MixedQueue::dequeue() {
  if (important_->count() > 0) return important_->dequeue();
  if (notImportant_->count() > 0) return notImportant_->dequeue();
  return nullptr;
}

IPersistentQueue::Message MixedQueue::take(std::int32_t index) {
  const std::int32_t important = important_->count();
  if (index >= 0 && index < important) return important_->take(index);
  // With 3 important and 2 other messages, index 4 becomes index 1 of the second queue and index 5
  // throws.
  if (index >= important && index < count()) return notImportant_->take(index - important);
  throw std::out_of_range(OUT_OF_RANGE);
}

void MixedQueue::removeAt(std::int32_t index) {
  const std::int32_t important = important_->count();
  if (index >= 0 && index < important) return important_->removeAt(index);
  if (index >= important && index < count()) return notImportant_->removeAt(index - important);
  throw std::out_of_range(OUT_OF_RANGE);
}

void MixedQueue::removeMessages(const std::vector<Message>& messages) {
  // Both queues get the whole list, which relies on each ignoring messages it does not hold.
  important_->removeMessages(messages);
  notImportant_->removeMessages(messages);
}

}  // namespace zandle::xelor::analytics::sdk
