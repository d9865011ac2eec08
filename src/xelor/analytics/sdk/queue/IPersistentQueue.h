#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "xelor/analytics/sdk/EventMessage.h"

namespace zandle::xelor::analytics::sdk {

// A queue of event messages; index 0 is the oldest. A message is shared: a send stamps the queued
// message itself. None is a null pointer.
class IPersistentQueue {
 public:
  using Message = std::shared_ptr<EventMessage>;

  virtual ~IPersistentQueue() = default;

  virtual void enqueue(Message message) = 0;
  virtual Message dequeue() = 0;
  virtual Message take(std::int32_t index) = 0;
  virtual void removeAt(std::int32_t index) = 0;
  virtual std::int32_t count() const = 0;

  // Removes exactly these messages (by identity) wherever they are queued; stored copies go together
  // in one write. Messages not queued are ignored.
  virtual void removeMessages(const std::vector<Message>& messages);
};

}  // namespace zandle::xelor::analytics::sdk
