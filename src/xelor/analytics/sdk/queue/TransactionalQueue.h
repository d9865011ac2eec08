#pragma once

#include <memory>
#include <vector>

#include "xelor/analytics/sdk/queue/IPersistentQueue.h"

namespace zandle::xelor::analytics::sdk {

// One send's view of a queue: messages are handed out without leaving it, and leave only when the
// send commits. A commit removes exactly the messages handed out, wherever they are by then (an
// important message queued meanwhile goes before not-important ones); a rollback leaves the queue as
// it was, so the same messages are handed out next time.
class TransactionalQueue final : public IPersistentQueue {
 public:
  explicit TransactionalQueue(std::shared_ptr<IPersistentQueue> queue) : queue_(std::move(queue)) {}

  // Kept aside until the commit.
  void enqueue(Message message) override { pending_.push_back(std::move(message)); }
  // The first queued message not yet handed out, or none.
  Message dequeue() override;
  // The message `dequeue` would hand out, without handing it out.
  Message peek();
  Message take(std::int32_t index) override { return queue_->take(index); }
  void removeAt(std::int32_t index) override { queue_->removeAt(index); }
  std::int32_t count() const override;

  // Passes the pending messages on, then removes the handed-out ones (their stored copies in one write).
  void commit();
  void rollback();
  // Removes a handed-out message from the queue at once (one that can never be sent).
  void drop(const Message& message);

  const std::vector<Message>& handedOut() const { return handedOut_; }

 private:
  bool isHandedOut(const Message& message) const;

  std::shared_ptr<IPersistentQueue> queue_;
  std::vector<Message> handedOut_;
  std::vector<Message> pending_;
};

}  // namespace zandle::xelor::analytics::sdk
