/*
 * Runs the delivery stack against a test collector through outages, bad statuses, slow answers,
 * cut connections and restarts, then judges the outcome from the collector's own record. The
 * fixture owns the runtime, folder and collector, which outlive the Stack that restart() rebuilds
 * over the same folder. Messages take rising numbers from queued_, enter through the LimitedQueue
 * and leave through the worker as the manual clock is turned. Ledger reads the requests back into
 * those numbers, and excused_ marks requests whose answer a restart may have swallowed.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/Diagnostics.h"
#include "platform/http/CurlHttpTransport.h"
#include "platform/store/SqliteLocalStore.h"
#include "support/TempFolder.h"
#include "support/TurnUntil.h"
#include "support/collector/TestCollector.h"
#include "xelor/analytics/sdk/net/WorkerHarness.h"
#include "xelor/analytics/sdk/queue/LimitedQueue.h"
#include "xelor/analytics/sdk/queue/PersistentQueue.h"
#include "xelor/analytics/sdk/storage/RuntimeFileSystem.h"

namespace zandle::xelor::analytics::sdk {
namespace {

using test::CollectorAnswer;
using test::TestCollector;

constexpr long CLIENT_TIMEOUT_MS = 300;

// The whole delivery stack over a store in a folder, as a start of the game makes it.
struct Stack {
  Stack(test::TestRuntime& runtime, const TestCollector& collector, const std::string& folder)
      : transport(std::make_shared<platform::http::CurlHttpTransport>(
            runtime.runtime().deferred(),
            platform::http::CurlTransportOptions{CLIENT_TIMEOUT_MS, CLIENT_TIMEOUT_MS, collector.caFile()})),
        fileSystem(std::make_shared<RuntimeFileSystem>("AnalyticsEvents", RuntimeFileSystem::registryOpener(folder))),
        stored(std::make_shared<PersistentQueue>(fileSystem)),
        harness(runtime, transport, stored, collector.baseUrl()),
        entry(std::make_shared<LimitedQueue>(stored, harness.environment, harness.settings)) {}
  // The shutdown comes before any member is destroyed, so the transport stops while the worker,
  // the sender and the queues still exist.
  ~Stack() { transport->shutdown(); }

  bool idle() const { return !harness.worker->isWaiting() && harness.sender->inFlight() == 0; }

  std::shared_ptr<platform::http::CurlHttpTransport> transport;
  std::shared_ptr<RuntimeFileSystem> fileSystem;
  std::shared_ptr<PersistentQueue> stored;
  test::WorkerHarness harness;
  std::shared_ptr<LimitedQueue> entry;
};

// What the collector saw, by message.
struct Ledger {
  std::map<int, std::vector<std::size_t>> acceptedBy;  // message -> requests that it was accepted in
  std::set<int> declinedSingly;
  std::vector<int> firstAcceptances;
  std::set<int> unknown;  // accepted but never queued

  static bool accepting(const test::CollectedRequest& request) {
    return request.answer == "200" || request.answer.rfind("slow:", 0) == 0 || request.answer == "processed-cut";
  }
  // Tells whether the client can be held to know that its messages arrived. The slow phase gives
  // "slow:450", and 450 is not below 300 / 2 = 150, so a resend after it is legitimate. Half the
  // limit leaves a margin for delays close to it, which could fall either way.
  static bool reachedTheClientAs2xx(const test::CollectedRequest& request) {
    if (request.answer == "200") return true;
    if (request.answer.rfind("slow:", 0) == 0) return std::stoi(request.answer.substr(5)) < CLIENT_TIMEOUT_MS / 2;
    return false;
  }
  // Turns event ids back into message numbers, so "id-17" gives 17. A batch yields its members in
  // order, a single event yields one number, and a request with neither, such as the probe, yields
  // an empty list.
  static std::vector<int> numbersIn(const test::CollectedRequest& request) {
    std::vector<int> numbers;
    auto add = [&](const nlohmann::json& member) {
      const std::string id = member.value("eventId", "");
      numbers.push_back(std::stoi(id.substr(3)));
    };
    if (request.document.is_object() && request.document.contains("eventMessages")) {
      for (const auto& member : request.document["eventMessages"]) add(member);
    } else if (request.document.is_object() && request.document.contains("eventId")) {
      add(request.document);
    }
    return numbers;
  }

  Ledger(const std::vector<test::CollectedRequest>& requests, int queued) {
    for (std::size_t index = 0; index < requests.size(); ++index) {
      const auto& request = requests[index];
      const auto numbers = numbersIn(request);
      // Only a decline on the single-event path settles a message. A declined batch says nothing
      // about its members, which must still turn up in a later request.
      if (request.path == "/api/event/track" && (request.answer == "400" || request.answer == "500")) {
        declinedSingly.insert(numbers.begin(), numbers.end());
      }
      if (!accepting(request)) continue;
      for (int number : numbers) {
        if (number < 0 || number >= queued) unknown.insert(number);
        auto& by = acceptedBy[number];
        if (by.empty()) firstAcceptances.push_back(number);
        by.push_back(index);
      }
    }
  }
};

class ReliabilityTest : public ::testing::Test {
 protected:
  // Thousands of trace lines, each with a body: not kept.
  ReliabilityTest() {
    platform::Diagnostics::setSink([](std::string_view) {});
  }
  ~ReliabilityTest() override { platform::Diagnostics::resetSink(); }

  std::vector<std::string> keysOnDevice() const {
    platform::store::SqliteLocalStore store("AnalyticsEvents", folder_.str());
    return store.keys();
  }
  void restart() {
    // Read before the reset, since afterwards there is no stack to ask. If a send was out, the
    // newest recorded request is excused: with 12 seen, that is index 11. Its answer may never
    // have been handled, so the next stack may rightly send its messages again.
    const bool sendOut = stack_ && !stack_->idle();
    stack_.reset();
    // Let the collector finish recording what reached it before the transport stopped.
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    const std::size_t seen = collector_.requestCount();
    if (sendOut && seen > 0) excused_.insert(seen - 1);
    stack_ = std::make_unique<Stack>(runtime_, collector_, folder_.str());
    ++restarts_;
  }
  void waitIdle() {
    ASSERT_TRUE(test::turnUntil(
        runtime_, [&] { return stack_->idle(); }, std::chrono::seconds(20)));
  }
  void flushAndWait() {
    stack_->harness.flush();
    waitIdle();
  }
  // Brings an offline client back: the next probe, a minute later.
  void probe() {
    runtime_.turn(test::WorkerHarness::CHECK_INTERVAL_MS);
    waitIdle();
  }
  // queued_ rises even when the LimitedQueue drops the message, so a number is never reused and a
  // dropped one shows up as absent from the ledger.
  void enqueue(int count) {
    for (int i = 0; i < count; ++i) stack_->entry->enqueue(test::makeMessage(queued_++));
  }
  // Clears the scripted faults, then sends until the stored queue is empty, probing when the
  // client is offline and flushing otherwise. The limit of 2000 rounds turns a stuck queue into a
  // failed expectation instead of an endless loop.
  void drain() {
    collector_.goOnline();
    collector_.setDefaultAnswer(CollectorAnswer::ok());
    collector_.script({});
    for (int round = 0; round < 2000 && stack_->stored->count() > 0; ++round) {
      if (stack_->harness.environment->offline) {
        probe();
      } else {
        flushAndWait();
      }
    }
  }

  test::TestRuntime runtime_;
  test::TempFolder folder_;
  TestCollector collector_;
  std::unique_ptr<Stack> stack_;
  std::set<std::size_t> excused_;
  int queued_ = 0;
  int restarts_ = 0;
};

TEST_F(ReliabilityTest, NothingIsLostThroughFaultsAndRestarts) {
  std::mt19937 random(20261227);
  auto chance = [&](double p) { return std::uniform_real_distribution<double>(0, 1)(random) < p; };
  auto between = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
  enum Phase { ONLINE, OFFLINE, BAD_GATEWAY, SLOW, PROCESSED_CUT, BATCH_DECLINE, SINGLE_DECLINE, COUNT };
  restart();
  int phaseNumber = 0;
  while (queued_ < 5000) {
    const auto phase = static_cast<Phase>(phaseNumber++ % COUNT);
    switch (phase) {
      case ONLINE:
        collector_.setDefaultAnswer(CollectorAnswer::ok());
        break;
      case OFFLINE:
        collector_.goOffline();
        break;
      case BAD_GATEWAY:
        collector_.setDefaultAnswer(CollectorAnswer::withStatus(chance(0.5) ? 502 : 503));
        break;
      case SLOW:
        collector_.setDefaultAnswer(CollectorAnswer::slow(CLIENT_TIMEOUT_MS + 150));
        break;
      case PROCESSED_CUT:
        collector_.setDefaultAnswer(CollectorAnswer::processedThenCut());
        break;
      case BATCH_DECLINE:
        collector_.setDefaultAnswer(CollectorAnswer::ok());
        collector_.script({CollectorAnswer::withStatus(500)});
        break;
      case SINGLE_DECLINE:
        collector_.setDefaultAnswer(CollectorAnswer::ok());
        // Mixing 500 and 400 with accepted answers lets some messages be declined on the
        // single-event path while others get through. The final check on declinedSingly needs at
        // least one such decline.
        collector_.script({CollectorAnswer::withStatus(500), CollectorAnswer::ok(), CollectorAnswer::withStatus(400),
                           CollectorAnswer::ok(), CollectorAnswer::withStatus(400)});
        break;
      case COUNT:
        break;
    }
    const int steps = between(4, 12);
    for (int step = 0; step < steps; ++step) {
      // Offline, fewer than the cap are queued, so nothing is dropped.
      const int room = 99 - stack_->stored->count();
      // With 95 stored the room is 4, so a draw of 9 is cut to 4, and at 99 or more nothing is
      // added. The online phase has no such limit.
      const int count = phase == ONLINE ? between(0, 40) : std::min(between(0, 12), std::max(room, 0));
      enqueue(count);
      if (chance(0.025)) restart();  // between sends: after a decline, or while offline
      stack_->harness.flush();
      if (chance(0.025)) {
        restart();  // while a send is out
        continue;
      }
      waitIdle();
      if (stack_->harness.environment->offline && phase == ONLINE) probe();
    }
    if (phase == OFFLINE) collector_.goOnline();
    // Leaves no fault or unused scripted answer behind and brings the client back online, so the
    // next phase starts from a known state.
    collector_.setDefaultAnswer(CollectorAnswer::ok());
    collector_.script({});
    if (stack_->harness.environment->offline) probe();
  }
  drain();

  const auto requests = collector_.requests();
  const Ledger ledger(requests, queued_);
  EXPECT_TRUE(ledger.unknown.empty());
  std::size_t missing = 0;
  for (int number = 0; number < queued_; ++number) {
    if (ledger.acceptedBy.count(number) == 0 && ledger.declinedSingly.count(number) == 0) ++missing;
  }
  EXPECT_EQ(missing, 0u);
  std::size_t unexplained = 0;
  for (const auto& [number, by] : ledger.acceptedBy) {
    // Looks at each acceptance that another one follows. If a message is in requests 4 and 9, then
    // request 4 must have failed to reach the client or be excused by a restart; otherwise the
    // client sent again what it knew to be delivered. One failure per message is enough.
    for (std::size_t i = 0; i + 1 < by.size(); ++i) {
      const auto& earlier = requests[by[i]];
      if (!Ledger::reachedTheClientAs2xx(earlier)) continue;
      if (excused_.count(by[i]) > 0) continue;
      ++unexplained;
      ADD_FAILURE() << "message " << number << " accepted again after request " << by[i] << " (" << earlier.answer
                    << ")";
      break;
    }
  }
  EXPECT_EQ(unexplained, 0u);
  // Queue order: every message was first accepted after the ones queued before it.
  std::size_t outOfOrder = 0;
  for (std::size_t i = 1; i < ledger.firstAcceptances.size(); ++i) {
    if (ledger.firstAcceptances[i] < ledger.firstAcceptances[i - 1]) ++outOfOrder;
  }
  EXPECT_EQ(outOfOrder, 0u);
  EXPECT_EQ(stack_->stored->count(), 0);
  stack_.reset();
  EXPECT_TRUE(keysOnDevice().empty());
  // Guards against a run too mild to prove anything. The opening restart() counts as one, so at
  // least five more must have happened.
  EXPECT_GT(restarts_, 5);
  EXPECT_GT(ledger.declinedSingly.size(), 0u);
  std::cout << "reliability: " << queued_ << " messages, " << requests.size() << " requests, " << restarts_
            << " restarts, " << ledger.declinedSingly.size() << " declined singly\n";
}

TEST_F(ReliabilityTest, OfflineCapKeepsTheFirstHundred) {
  restart();
  collector_.goOffline();
  // The failed send of message 0 turns the client offline and leaves that message queued. Of the
  // next 109, numbers 1 to 99 fill the queue to 100, and 100 to 109 are dropped.
  enqueue(1);
  flushAndWait();
  ASSERT_TRUE(stack_->harness.environment->offline);
  enqueue(109);
  EXPECT_EQ(stack_->stored->count(), 100);
  drain();
  const Ledger ledger(collector_.requests(), queued_);
  for (int number = 0; number < 110; ++number) {
    EXPECT_EQ(ledger.acceptedBy.count(number), number < 100 ? 1u : 0u) << number;
  }
}

}  // namespace
}  // namespace zandle::xelor::analytics::sdk
