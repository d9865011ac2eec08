/*
 * Drives a QueueWorker through WorkerHarness and checks what it sends, keeps, drops and traces as
 * answers come in. In the fixture, a test queues messages, scripts the transport's answers,
 * flushes, and then compares the recorded requests with the queue count, the trace lines and the
 * offline state. Each flush also moves test time on by one second, which matters wherever the
 * one-minute probe is involved. One test stands outside the fixture and uses the real curl
 * transport, with a URL that it refuses.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/http/CurlHttpTransport.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"
#include "xelor/analytics/sdk/net/DebugEventLogger.h"
#include "xelor/analytics/sdk/net/QueueWorker.h"
#include "xelor/analytics/sdk/net/WorkerHarness.h"
#include "xelor/analytics/sdk/storage/RuntimeFileSystem.h"

namespace zandle::xelor::analytics::sdk {
namespace {

using platform::http::HttpFailure;
using platform::http::HttpResult;
using test::ScriptedTransport;
using test::WorkerHarness;

constexpr const char* NO_ACCESS = "No access to server. Check your internet connection or server is down.";
constexpr const char* BATCH_DECLINED = "Server can't process some messages from batch, will try send them.";
constexpr const char* SINGLE_DECLINED = "Server can't process a message, will remove it.";
// The trailing space belongs to the text, since traces() compares whole lines.
constexpr const char* RESEND_FAILED = "Can't re-send message to the analytics server ";

const HttpResult OK = HttpResult::completion(200);
const HttpResult REFUSED = HttpResult::failed(HttpFailure::REFUSED, 0, "refused");
HttpResult status(int code) { return HttpResult::completion(code); }

class QueueWorkerTest : public ::testing::Test {
 protected:
  // Members are built in declaration order, and the harness takes the runtime and the transport,
  // so both must stay above it.
  std::shared_ptr<ScriptedTransport> transport_ = std::make_shared<ScriptedTransport>();
  test::TestRuntime runtime_;
  WorkerHarness harness_{runtime_, transport_};
  test::LogCapture log_;

  // The event ids in one recorded request, in sending order. A batch body holds them under
  // eventMessages, a single message has its eventId at the top level. An index with no request
  // throws.
  std::vector<std::string> ids(std::size_t request) const {
    const auto body = nlohmann::json::parse(transport_->requests.at(request).body);
    std::vector<std::string> result;
    if (body.contains("eventMessages")) {
      for (const auto& member : body["eventMessages"]) result.push_back(member["eventId"]);
    } else {
      result.push_back(body["eventId"]);
    }
    return result;
  }
  std::size_t traces(const std::string& line) const {
    return static_cast<std::size_t>(std::count(log_.lines().begin(), log_.lines().end(), line));
  }
};

TEST_F(QueueWorkerTest, FortyFiveMessagesGoAsTwentyTwentyAndFive) {
  // With hold set, answers wait for answerHeld, which keeps the worker in its waiting state long
  // enough to be tested.
  transport_->hold = true;
  // The end of the range is exclusive: this queues id-0 to id-44.
  harness_.enqueue(0, 45);
  const std::vector<std::size_t> sizes = {20, 20, 5};
  for (std::size_t round = 0; round < sizes.size(); ++round) {
    harness_.flush();
    // An assertion rather than an expectation, because ids(round) below needs the request to
    // exist.
    ASSERT_EQ(transport_->requests.size(), round + 1);
    EXPECT_EQ(ids(round).size(), sizes[round]);
    // The rounds start at id-0, id-20 and id-40, so nothing is skipped or sent twice between
    // batches.
    EXPECT_EQ(ids(round).front(), "id-" + std::to_string(20 * round));
    // While the batch is out, flushes send nothing.
    harness_.flush();
    harness_.flush();
    EXPECT_EQ(transport_->requests.size(), round + 1);
    EXPECT_TRUE(harness_.worker->isWaiting());
    transport_->answerHeld(OK);
    runtime_.turn();
    EXPECT_FALSE(harness_.worker->isWaiting());
  }
  EXPECT_EQ(harness_.mixed->count(), 0);
  EXPECT_EQ(transport_->paths(), (std::vector<std::string>{"api/event/batch", "api/event/batch", "api/event/batch"}));
}

TEST_F(QueueWorkerTest, DeclinedBatchStaysQueuedAndGoesSinglyOnePerFlush) {
  harness_.enqueue(0, 3);
  // One answer is used per request, in order: the batch is declined, id-0 is accepted, id-1 is
  // declined, and id-2 is cut after a 200.
  transport_->script = {status(500), OK, status(500), HttpResult::failed(HttpFailure::CUT, 200, "cut")};
  harness_.flush();
  // A declined batch removes nothing. Its messages are marked to go alone, so that one bad message
  // does not cost the others their delivery.
  EXPECT_EQ(harness_.mixed->count(), 3);
  EXPECT_EQ(traces(BATCH_DECLINED), 1u);
  harness_.flush();  // id-0 delivered alone
  harness_.flush();  // id-1 declined alone: dropped
  EXPECT_EQ(traces(SINGLE_DECLINED), 1u);
  EXPECT_EQ(harness_.mixed->count(), 1);
  harness_.flush();  // id-2 cut: stays, offline
  EXPECT_EQ(transport_->paths(),
            (std::vector<std::string>{"api/event/batch", "api/event/track", "api/event/track", "api/event/track"}));
  EXPECT_EQ(ids(1), std::vector<std::string>{"id-0"});
  EXPECT_EQ(ids(2), std::vector<std::string>{"id-1"});
  EXPECT_EQ(ids(3), std::vector<std::string>{"id-2"});
  // The 200 did not count as a delivery because the transfer was cut: id-2 stays queued, unlike
  // id-1, which was declined outright.
  EXPECT_EQ(harness_.mixed->count(), 1);
  EXPECT_TRUE(harness_.environment->offline);
  EXPECT_EQ(traces(RESEND_FAILED), 1u);
  EXPECT_EQ(traces(NO_ACCESS), 1u);
  // Online again, the marked message still goes alone, also with new ones behind it.
  harness_.environment->offline = false;
  harness_.enqueue(10, 12);
  transport_->script = {OK, OK};
  harness_.flush();
  harness_.flush();
  // The first flush sends only id-2 although two more messages wait behind it; those were never
  // declined and still go together as a batch.
  EXPECT_EQ(ids(4), std::vector<std::string>{"id-2"});
  EXPECT_EQ(ids(5), (std::vector<std::string>{"id-10", "id-11"}));
  EXPECT_EQ(harness_.mixed->count(), 0);
}

TEST_F(QueueWorkerTest, NetworkFailureGoesOfflineAndProbesEveryMinute) {
  harness_.enqueue(0, 2);
  transport_->script = {REFUSED};
  harness_.flush();  // at 1 s
  EXPECT_TRUE(harness_.environment->offline);
  EXPECT_EQ(harness_.mixed->count(), 2);
  EXPECT_EQ(traces(NO_ACCESS), 1u);
  // Nothing is sent while offline; the probe comes 60 s after the failure.
  for (int i = 0; i < 59; ++i) harness_.flush();  // at 60 s
  // The 59 flushes and this turn stop 100 ms short of the probe, so the request count below shows
  // both that flushing offline sends nothing and that the probe is not early.
  runtime_.turn(900);                             // 60.9 s: 59.9 s after the failure
  EXPECT_EQ(transport_->requests.size(), 1u);
  // 403 is a decline, so the server did answer, yet only a completed probe brings the client back
  // online.
  transport_->script = {status(403)};
  runtime_.turn(100);  // 61 s
  ASSERT_EQ(transport_->requests.size(), 2u);
  EXPECT_EQ(transport_->requests[1].method, "GET");
  EXPECT_EQ(transport_->paths()[1], "api/event/ping");
  EXPECT_EQ(transport_->requests[1].body, "");
  EXPECT_TRUE(harness_.environment->offline);
  // A declined probe keeps it offline; the next one follows a minute later.
  runtime_.turn(59900);
  // 59.9 s after the declined probe there is still no new one; the interval is counted from that
  // probe at 61 s.
  EXPECT_EQ(transport_->requests.size(), 2u);
  transport_->script = {OK};
  runtime_.turn(100);  // 121 s
  ASSERT_EQ(transport_->requests.size(), 3u);
  EXPECT_EQ(transport_->paths()[2], "api/event/ping");
  EXPECT_FALSE(harness_.environment->offline);
  EXPECT_FALSE(harness_.worker->isChecking());
  harness_.flush();
  ASSERT_EQ(transport_->requests.size(), 4u);
  // The index is 3 because requests 1 and 2 were probes. Both messages survived the outage in
  // their order and still go as one batch, since a refused connection does not mark them to go
  // alone.
  EXPECT_EQ(ids(3), (std::vector<std::string>{"id-0", "id-1"}));
  EXPECT_EQ(harness_.mixed->count(), 0);
}

TEST_F(QueueWorkerTest, CompletedSendCancelsTheCheck) {
  harness_.enqueue(0, 1);
  // The first answer is for the send and the second for the probe; by the time the message is sent
  // again the script is used up.
  transport_->script = {REFUSED, OK};
  harness_.flush();
  EXPECT_TRUE(harness_.worker->isChecking());
  runtime_.turn(60000);  // the probe completes
  EXPECT_FALSE(harness_.environment->offline);
  EXPECT_FALSE(harness_.worker->isChecking());
  harness_.flush();
  EXPECT_EQ(harness_.mixed->count(), 0);
  runtime_.turn(120000);
  // Two more minutes pass without another probe, so the three requests are the refused send, the
  // probe and the repeated send.
  EXPECT_EQ(transport_->requests.size(), 3u);
}

// A start failure (a URL refused by the rule) is an error, never a delivery.
TEST(QueueWorker, RequestThatCannotStartKeepsItsMessages) {
  test::TestRuntime runtime;
  auto transport = std::make_shared<platform::http::CurlHttpTransport>(runtime.runtime().deferred());
  // Plain HTTP to a host that is not local is refused by the transport before anything is sent.
  WorkerHarness harness(runtime, transport, nullptr, "http://analytics.example.org/");
  harness.enqueue(0, 1);
  harness.flush();
  // Right after the flush the failure may be pending or already handled, so either state is
  // accepted; one turn later it must be settled.
  EXPECT_TRUE(harness.worker->isWaiting() || harness.environment->offline);
  runtime.turn();
  EXPECT_TRUE(harness.environment->offline);
  EXPECT_EQ(harness.mixed->count(), 1);
}

TEST_F(QueueWorkerTest, CorruptedMessagesAreDroppedAndTheRestSent) {
  auto noId = test::makeMessage(1);
  noId->setEventId(std::nullopt);
  auto noName = test::makeMessage(2);
  noName->setEventName(std::nullopt);
  // The message without an id is queued ahead of a good one, so it has to be passed over for id-3
  // to go out.
  harness_.important->enqueue(noId);
  harness_.enqueue(3, 4);
  harness_.flush();  // a batch leaves out the message without an id
  EXPECT_EQ(ids(0), std::vector<std::string>{"id-3"});
  // Alone: the sender refuses it, and it is dropped rather than left to block the queue.
  harness_.important->enqueue(noName);
  harness_.flush();
  // One trace for each corrupted message: the one left out of the batch and the one refused on its
  // own.
  EXPECT_EQ(traces("Can't send events because of event was corrupted"), 2u);
  EXPECT_EQ(harness_.mixed->count(), 0);
  // A refused send must also end the waiting state, or later flushes would send nothing. The
  // delivery of id-4 below depends on it.
  EXPECT_FALSE(harness_.worker->isWaiting());
  harness_.enqueue(4, 5);
  harness_.flush();
  // Only the two good messages led to requests; the one without a name never reached the
  // transport.
  ASSERT_EQ(transport_->requests.size(), 2u);
  EXPECT_EQ(ids(1), std::vector<std::string>{"id-4"});
}

TEST_F(QueueWorkerTest, AnswerOutsideTheDeclineRuleThreeTimesOverIsTreatedAsDeclined) {
  harness_.enqueue(0, 2);
  // Each such answer sends the client offline; a completed probe would bring it back.
  auto onlineAgain = [&] { harness_.environment->offline = false; };
  // The fallback answers whenever the script is empty. 413 is neither a completion nor a decline,
  // so without a limit on attempts the batch would be sent for ever.
  transport_->fallback = status(413);
  for (int round = 0; round < 3; ++round) {
    harness_.flush();
    onlineAgain();
  }
  // The batch went three times; now it goes singly: id-0 three times, then dropped.
  EXPECT_EQ(traces(BATCH_DECLINED), 1u);
  // Requests 0 to 2 were the batch and 3 to 5 are id-0 alone, which leaves request 6 for id-1. The
  // flushes take only a few seconds in all, so no probe falls due to shift these indexes.
  for (int round = 0; round < 3; ++round) {
    harness_.flush();
    onlineAgain();
  }
  EXPECT_EQ(traces(SINGLE_DECLINED), 1u);
  EXPECT_EQ(harness_.mixed->count(), 1);
  transport_->fallback = OK;
  harness_.flush();
  EXPECT_EQ(harness_.mixed->count(), 0);
  EXPECT_EQ(transport_->paths().front(), "api/event/batch");
  EXPECT_EQ(ids(3), std::vector<std::string>{"id-0"});
  EXPECT_EQ(ids(6), std::vector<std::string>{"id-1"});
}

TEST_F(QueueWorkerTest, StampsSentTimeAndIdsAtEachSend) {
  harness_.enqueue(0, 3);
  // take(0) leaves the message in the queue, as the batch of three below shows, so the stale id is
  // set on the very message that will be sent.
  auto original = harness_.important->take(0);
  original->setAppId("stale");
  harness_.environment->app = "app-2";
  harness_.flush();
  const auto batch = nlohmann::json::parse(transport_->requests[0].body);
  ASSERT_EQ(batch["eventMessages"].size(), 3u);
  for (const auto& member : batch["eventMessages"]) {
    // The members carry the same sent time as the batch around them, and the app id is the one
    // current at the flush: "app-2" has replaced "stale".
    EXPECT_EQ(member["sentTime"], batch["sentTime"]);
    EXPECT_EQ(member["appId"], "app-2");
    EXPECT_EQ(member["hostId"], "host-1");
  }
  EXPECT_FALSE(batch["sentTime"].get<std::string>().empty());
}

TEST_F(QueueWorkerTest, DebugLoggerLeavesTheDocumentsBackToBack) {
  test::TempFolder folder;
  auto fileSystem =
      std::make_shared<RuntimeFileSystem>("AnalyticsEvents", RuntimeFileSystem::registryOpener(folder.str()));
  // The logger wraps the harness's own sender, so messages still reach the scripted transport
  // while their documents are also stored.
  harness_.makeWorker(std::make_shared<DebugEventLogger>(harness_.sender, fileSystem));
  harness_.enqueue(0, 1);
  harness_.flush();
  harness_.enqueue(1, 2);
  harness_.flush();
  ASSERT_EQ(transport_->requests.size(), 2u);
  // The second document is appended directly to the first, with no separator, so the log as a
  // whole is not one JSON document.
  EXPECT_EQ(fileSystem->loadData("log"),
            IFileSystem::Value(transport_->requests[0].body + transport_->requests[1].body));
}

}  // namespace
}  // namespace zandle::xelor::analytics::sdk
