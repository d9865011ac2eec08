/*
 * Keeps an in-memory deque and the stored copies in step. The constructor fills the deque from the
 * store, enqueue saves a message before appending it, and the removing methods erase from the
 * deque first, then delete the stored copy through forget and flush once. Reads are answered from
 * the deque alone.
 */
#include "xelor/analytics/sdk/queue/PersistentQueue.h"

#include <algorithm>
#include <exception>

#include "core/common/Logger.h"

namespace zandle::xelor::analytics::sdk {

PersistentQueue::PersistentQueue(std::shared_ptr<IFileSystem> fileSystem) : fileSystem_(std::move(fileSystem)) {
  try {
    std::vector<EventMessage> stored = fileSystem_->loadStorage();
    // Stable, so messages with equal creation times keep the order in which the store returned
    // them.
    std::stable_sort(stored.begin(), stored.end(), [](const EventMessage& a, const EventMessage& b) {
      return EventMessage::compareByCreateTime(a, b) < 0;
    });
    for (EventMessage& message : stored) messages_.push_back(std::make_shared<EventMessage>(std::move(message)));
  } catch (const std::exception& error) {
    // A failure part way leaves an empty queue rather than a partly filled one, and construction
    // still completes.
    messages_.clear();
    core::Logger::trace(std::string("PersistentQueue => initialization error:: ") + error.what());
  }
}

void PersistentQueue::enqueue(Message message) {
  if (!message) return;
  // A message without an id cannot be stored under it; it is queued (and dropped by the sender) only.
  if (message->eventId()) fileSystem_->saveData(*message->eventId(), message->toJson());
  messages_.push_back(std::move(message));
}

void PersistentQueue::forget(const Message& message) {
  // Does not flush; the callers do, which lets removeMessages cover many deletions with one write.
  if (message && message->eventId()) fileSystem_->clearData(*message->eventId());
}

IPersistentQueue::Message PersistentQueue::dequeue() {
  if (messages_.empty()) return nullptr;
  Message message = std::move(messages_.front());
  messages_.pop_front();
  forget(message);
  fileSystem_->flush();
  return message;
}

IPersistentQueue::Message PersistentQueue::take(std::int32_t index) {
  if (index < 0 || index >= count()) return nullptr;
  return messages_[static_cast<std::size_t>(index)];
}

void PersistentQueue::removeAt(std::int32_t index) {
  if (index < 0 || index >= count()) return;
  // This copy of the pointer keeps the message alive after the erase, because forget still needs
  // its id.
  const Message message = messages_[static_cast<std::size_t>(index)];
  messages_.erase(messages_.begin() + index);
  forget(message);
  fileSystem_->flush();
}

void PersistentQueue::removeMessages(const std::vector<Message>& messages) {
  bool removed = false;
  for (const Message& message : messages) {
    // Compares pointers, so an equal message held in another object is not found.
    const auto found = std::find(messages_.begin(), messages_.end(), message);
    if (found == messages_.end()) continue;
    messages_.erase(found);
    forget(message);
    removed = true;
  }
  // All removals reach the device together.
  if (removed) fileSystem_->flush();
}

}  // namespace zandle::xelor::analytics::sdk
