/*
 * Moves events from the persistent queue to the sender, with a transaction around each attempt. A
 * flush picks a single or a batch send; the result handler then commits, which removes the
 * messages, or rolls back, which keeps them for another try. The waiting flag spans the time from
 * the attempt to its result, so attempts do not overlap. Result handlers do not start the next
 * send: that waits for the next flush. A failure without a usable answer sets the environment
 * offline, which blocks flushes until a probe succeeds or the flag is otherwise cleared.
 */
#include "xelor/analytics/sdk/net/QueueWorker.h"

#include <exception>

#include "core/common/Logger.h"
#include "xelor/analytics/sdk/EventCorruptedException.h"
#include "xelor/analytics/sdk/EventMessageBatch.h"
#include "xelor/analytics/sdk/net/HttpClient.h"
#include "xelor/analytics/utils/DateUtils.h"

namespace zandle::xelor::analytics::sdk {

namespace {

using core::Logger;
using Message = IPersistentQueue::Message;

constexpr const char* SINGLE_DECLINED = "Server can't process a message, will remove it.";
constexpr const char* BATCH_DECLINED = "Server can't process some messages from batch, will try send them.";
constexpr const char* NO_ACCESS = "No access to server. Check your internet connection or server is down.";
constexpr const char* RESEND_FAILED = "Can't re-send message to the analytics server ";
constexpr const char* CORRUPTED = "Can't send events because of event was corrupted";
constexpr const char* SEND_FAILED = "Can't send events because of: ";

}  // namespace

std::shared_ptr<QueueWorker> QueueWorker::create(std::shared_ptr<IPersistentQueue> queue,
                                                 std::shared_ptr<IEventSender> sender,
                                                 std::shared_ptr<IEnvironment> environment,
                                                 std::shared_ptr<const Settings> settings, double checkIntervalMs,
                                                 std::shared_ptr<utils::IDateClock> clock) {
  return std::shared_ptr<QueueWorker>(new QueueWorker(std::move(queue), std::move(sender), std::move(environment),
                                                      std::move(settings), checkIntervalMs, std::move(clock)));
}

QueueWorker::QueueWorker(std::shared_ptr<IPersistentQueue> queue, std::shared_ptr<IEventSender> sender,
                         std::shared_ptr<IEnvironment> environment, std::shared_ptr<const Settings> settings,
                         double checkIntervalMs, std::shared_ptr<utils::IDateClock> clock)
    : queue_(std::move(queue)),
      sender_(std::move(sender)),
      environment_(std::move(environment)),
      settings_(std::move(settings)),
      checkIntervalMs_(checkIntervalMs),
      clock_(std::move(clock)) {}

// The same rule as the sender's own check. Batches need it here, since the sender only checks that
// a batch has messages.
bool QueueWorker::isCorrupted(const EventMessage& message) { return !message.eventId() || !message.eventName(); }

// Null and messages without an id count as unmarked, so results of peek and take can be passed in
// directly.
bool QueueWorker::isMarked(const Message& message) const {
  return message && message->eventId() && singly_.count(*message->eventId()) > 0;
}

std::string QueueWorker::nowText() const { return utils::DateUtils::getTimeUtc(clock_->now()); }

// Applied at each attempt, so a message sent again after a rollback carries the new time, not that
// of the first try.
void QueueWorker::stamp(EventMessage& message, const std::string& sentTime) const {
  message.setHostId(environment_->hostId());
  message.setAppId(environment_->appId());
  message.setSentTime(sentTime);
}

void QueueWorker::sendEvents() {
  if (waiting_ || environment_->isOffline()) return;
  // Each round either starts a send or drops one message that can never be sent.
  for (std::int32_t rounds = queue_->count(); rounds >= 0; --rounds) {
    // Earlier rounds may have dropped the last messages.
    if (queue_->count() == 0) return;
    auto transaction = std::make_shared<TransactionalQueue>(queue_);
    // Set before the send, so that a flush arriving meanwhile returns at once. Each path that ends
    // without a pending result must clear it again, or no later flush would send anything.
    waiting_ = true;
    bool started = false;
    try {
      const Message head = transaction->peek();
      // A marked message cannot join a batch, so a marked head goes by itself, as does the head
      // when take(1) gives a marked one.
      const bool alone = queue_->count() == 1 || isMarked(head) || isMarked(queue_->take(1));
      started = alone ? sendOne(transaction) : sendBatch(transaction);
    } catch (const std::exception& error) {
      // No result will come after a throw, so the messages go back and the worker is freed here.
      // The next flush tries again.
      transaction->rollback();
      waiting_ = false;
      Logger::trace(std::string(SEND_FAILED) + error.what());
      return;
    }
    if (started) return;
  }
}

bool QueueWorker::sendOne(const std::shared_ptr<TransactionalQueue>& transaction) {
  const Message message = transaction->dequeue();
  if (!message) {
    // With nothing to send, true still ends the loop in sendEvents.
    waiting_ = false;
    return true;
  }
  const bool marked = isMarked(message);
  stamp(*message, nowText());
  // The callback holds the worker weakly but the transaction and message strongly, so a late
  // result is ignored once the worker is gone.
  const std::weak_ptr<QueueWorker> self = weak_from_this();
  try {
    sender_->send(message, [self, transaction, message, marked](const SendResult& result) {
      if (const auto worker = self.lock()) worker->onOneResult(transaction, message, marked, result);
    });
  } catch (const EventCorruptedException&) {
    // It can never be sent: dropped, so that it does not hold up the rest.
    transaction->commit();
    // The sender threw before posting, so no callback will clear the flag. False lets sendEvents
    // go on with the next message.
    waiting_ = false;
    Logger::trace(CORRUPTED);
    return false;
  }
  return true;
}

bool QueueWorker::sendBatch(const std::shared_ptr<TransactionalQueue>& transaction) {
  const std::string sentTime = nowText();
  auto batch = std::make_shared<EventMessageBatch>(sentTime);
  // At least one, so that a zero or negative setting cannot produce empty batches for ever.
  const auto limit = static_cast<std::size_t>(std::max<std::int32_t>(1, settings_->batchMessagesCount()));
  while (batch->eventMessages().size() < limit) {
    // Peeked before it is dequeued, so that a marked message stays out of this transaction. With
    // limit 3 and a queue of A, B without a name, C and marked D, the batch is A and C: B is
    // dropped and D waits for a later flush.
    const Message next = transaction->peek();
    // Messages of a declined batch go singly, never in a batch.
    if (!next || isMarked(next)) break;
    transaction->dequeue();
    if (isCorrupted(*next)) {
      transaction->drop(next);
      Logger::trace(CORRUPTED);
      continue;
    }
    stamp(*next, sentTime);
    batch->add(next);
  }
  // Reached when all messages taken were corrupted, or none could be taken. False gives sendEvents
  // another round.
  if (batch->eventMessages().empty()) {
    transaction->rollback();
    waiting_ = false;
    return false;
  }
  const std::weak_ptr<QueueWorker> self = weak_from_this();
  sender_->sendBatch(batch, [self, transaction](const SendResult& result) {
    if (const auto worker = self.lock()) worker->onBatchResult(transaction, result);
  });
  return true;
}

// Counts how often in a row the same head got an answer that is neither success nor decline. For a
// head answered 404 three times, the first two calls give false, so the client goes offline and
// tries again; the third gives true and clears the count. Probe results do not pass through here,
// so the successful probes in between do not break the row.
bool QueueWorker::repeatedAnswer(const std::string& head, const SendResult& result) {
  // Only an answer outside the decline rule counts; a failure without an answer breaks the row.
  if (result.type != HttpClient::ERROR || result.status == 0) {
    repeatedHead_.clear();
    repeatedCount_ = 0;
    return false;
  }
  // Another head starts its own row at zero.
  if (head != repeatedHead_) {
    repeatedHead_ = head;
    repeatedCount_ = 0;
  }
  if (++repeatedCount_ < REPEATED_ANSWERS_LIMIT) return false;
  repeatedHead_.clear();
  repeatedCount_ = 0;
  return true;
}

void QueueWorker::onOneResult(const std::shared_ptr<TransactionalQueue>& transaction, const Message& message,
                              bool marked, const SendResult& result) {
  waiting_ = false;
  const std::string id = message->eventId().value_or("");
  // Called for every result, as a success or decline must also reset the count. The "one:" prefix
  // keeps this row apart from that of a batch with the same head.
  const bool repeated = repeatedAnswer("one:" + id, result);
  if (result.type == HttpClient::COMPLETE) {
    delivered();
    singly_.erase(id);
    transaction->commit();
  } else if (result.type == HttpClient::SERVER_DECLINE || repeated) {
    Logger::trace(SINGLE_DECLINED);
    // A settled message needs no mark any more. The commit removes it from the queue although it
    // was not accepted, so that the next one can go.
    singly_.erase(id);
    transaction->commit();
  } else {
    if (marked) Logger::trace(RESEND_FAILED);
    // Messages stay queued and a mark stays set, so the same message goes singly again once the
    // client is back online.
    goOffline();
    Logger::trace(NO_ACCESS);
    transaction->rollback();
  }
}

void QueueWorker::onBatchResult(const std::shared_ptr<TransactionalQueue>& transaction, const SendResult& result) {
  waiting_ = false;
  // Read before the transaction is settled below, as the handlers need to know which messages this
  // batch held.
  const auto& members = transaction->handedOut();
  const std::string head = members.empty() ? "" : members.front()->eventId().value_or("");
  const bool repeated = repeatedAnswer("batch:" + head, result);
  if (result.type == HttpClient::COMPLETE) {
    delivered();
    transaction->commit();
  } else if (result.type == HttpClient::SERVER_DECLINE || repeated) {
    // The batch stays queued; its members go singly, so that the ones the service takes get through.
    Logger::trace(BATCH_DECLINED);
    // Marked before the rollback puts them back, so the next flush already sees them as single
    // sends.
    for (const Message& member : members) {
      if (member->eventId()) singly_.insert(*member->eventId());
    }
    transaction->rollback();
  } else {
    goOffline();
    Logger::trace(NO_ACCESS);
    transaction->rollback();
  }
}

// A delivery proves the service reachable, so a scheduled probe is no longer needed.
void QueueWorker::delivered() {
  environment_->setIsOffline(false);
  cancelCheck();
}

void QueueWorker::goOffline() {
  environment_->setIsOffline(true);
  startCheck();
}

// Schedules one probe. Cancelling first keeps at most one timer alive, and the repeat count of 1
// means that each further probe must be scheduled anew by onCheck or onPingResult.
void QueueWorker::startCheck() {
  cancelCheck();
  checkTimer_ = platform::Timer::create(checkIntervalMs_, 1);
  checkListener_ = platform::ScopedListener(checkTimer_, platform::Timer::TIMER,
                                            platform::makeOwnedListener(weak_from_this(), &QueueWorker::onCheck));
  checkTimer_->start();
}

void QueueWorker::cancelCheck() {
  checkListener_.reset();
  if (checkTimer_) checkTimer_->stop();
  // The null pointer is also what makes isChecking() false.
  checkTimer_.reset();
}

// The fired timer is kept until the probe's result, so isChecking() stays true while the probe
// runs.
void QueueWorker::onCheck() {
  const std::weak_ptr<QueueWorker> self = weak_from_this();
  try {
    sender_->sendPing([self](const SendResult& result) {
      if (const auto worker = self.lock()) worker->onPingResult(result);
    });
  } catch (const std::exception& error) {
    Logger::trace(std::string(SEND_FAILED) + error.what());
    // Without a new check, a throwing probe would end the chain, and this worker would not probe
    // its way back online.
    startCheck();
  }
}

void QueueWorker::onPingResult(const SendResult& result) {
  cancelCheck();
  // Any result but "complete" keeps the client offline, a decline included. Coming back online
  // sends nothing by itself; the queue moves on with the next flush.
  const bool offline = result.type != HttpClient::COMPLETE;
  environment_->setIsOffline(offline);
  if (offline) startCheck();
}

}  // namespace zandle::xelor::analytics::sdk
