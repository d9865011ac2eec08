#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

#include "platform/ScopedListener.h"
#include "platform/Timer.h"
#include "xelor/analytics/sdk/IEnvironment.h"
#include "xelor/analytics/sdk/Settings.h"
#include "xelor/analytics/sdk/net/IEventSender.h"
#include "xelor/analytics/sdk/queue/IPersistentQueue.h"
#include "xelor/analytics/sdk/queue/TransactionalQueue.h"
#include "xelor/analytics/utils/IDateClock.h"

namespace zandle::xelor::analytics::sdk {

// Delivers the mixed queue: one message alone, more as a batch of up to `batchMessagesCount`, one
// send at a time; decides from each result what leaves the queue, and moves the client between online
// and offline, probing the service once per check interval while offline.
//
// A declined batch stays queued and its members go singly, one per flush; a member the service keeps
// answering with a status outside the decline rule is treated as declined after three such answers in
// a row, so that it cannot hold up the rest. A message that can never be sent (no id or name) is
// dropped.
class QueueWorker final : public std::enable_shared_from_this<QueueWorker> {
 public:
  static constexpr int REPEATED_ANSWERS_LIMIT = 3;

  static std::shared_ptr<QueueWorker> create(std::shared_ptr<IPersistentQueue> queue,
                                             std::shared_ptr<IEventSender> sender,
                                             std::shared_ptr<IEnvironment> environment,
                                             std::shared_ptr<const Settings> settings, double checkIntervalMs,
                                             std::shared_ptr<utils::IDateClock> clock = utils::IDateClock::system());
  QueueWorker(const QueueWorker&) = delete;
  QueueWorker& operator=(const QueueWorker&) = delete;

  // Run by each flush while no send waits.
  void sendEvents();
  bool isWaiting() const { return waiting_; }
  // Whether a check (a probe after the interval) is scheduled.
  bool isChecking() const { return checkTimer_ != nullptr; }

 private:
  QueueWorker(std::shared_ptr<IPersistentQueue> queue, std::shared_ptr<IEventSender> sender,
              std::shared_ptr<IEnvironment> environment, std::shared_ptr<const Settings> settings,
              double checkIntervalMs, std::shared_ptr<utils::IDateClock> clock);

  static bool isCorrupted(const EventMessage& message);
  bool isMarked(const IPersistentQueue::Message& message) const;
  void stamp(EventMessage& message, const std::string& sentTime) const;
  // Gives whether a send was started (false when the message had to be dropped).
  bool sendOne(const std::shared_ptr<TransactionalQueue>& transaction);
  bool sendBatch(const std::shared_ptr<TransactionalQueue>& transaction);
  void onOneResult(const std::shared_ptr<TransactionalQueue>& transaction, const IPersistentQueue::Message& message,
                   bool marked, const SendResult& result);
  void onBatchResult(const std::shared_ptr<TransactionalQueue>& transaction, const SendResult& result);
  // Counts an answer outside the decline rule for the same head; gives true at the limit.
  bool repeatedAnswer(const std::string& head, const SendResult& result);
  void goOffline();
  void delivered();
  void startCheck();
  void cancelCheck();
  void onCheck();
  void onPingResult(const SendResult& result);
  std::string nowText() const;

  std::shared_ptr<IPersistentQueue> queue_;
  std::shared_ptr<IEventSender> sender_;
  std::shared_ptr<IEnvironment> environment_;
  std::shared_ptr<const Settings> settings_;
  double checkIntervalMs_;
  std::shared_ptr<utils::IDateClock> clock_;
  bool waiting_ = false;
  std::shared_ptr<platform::Timer> checkTimer_;
  platform::ScopedListener checkListener_;
  // The ids of messages a declined batch left to go singly; held for the run only.
  std::set<std::string> singly_;
  std::string repeatedHead_;
  int repeatedCount_ = 0;
};

}  // namespace zandle::xelor::analytics::sdk
