/*
 * Sends real HTTP requests through the curl transport and checks what the collector received. The
 * harness is given no queue, so messages stay in memory. The manual clock triggers the flushes and
 * the probe, while turnUntil waits for the network's answers in real time. The steps of the test
 * build on each other: a single message, a batch, an outage, the probe and then the messages held
 * back.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "platform/http/CurlHttpTransport.h"
#include "support/TurnUntil.h"
#include "support/collector/TestCollector.h"
#include "xelor/analytics/sdk/net/WorkerHarness.h"

namespace zandle::xelor::analytics::sdk {
namespace {

using test::TestCollector;

// The analytics protocol as the collector receives it.
class WireTest : public ::testing::Test {
 protected:
  WireTest()
      : transport_(std::make_shared<platform::http::CurlHttpTransport>(
            runtime_.runtime().deferred(), platform::http::CurlTransportOptions{2000, 5000, collector_.caFile()})),
        harness_(runtime_, transport_, nullptr, collector_.baseUrl()) {}

  // Flushes and waits for the answer, in real time.
  void flushAndWait() {
    harness_.flush();
    EXPECT_TRUE(test::turnUntil(runtime_, [&] { return !harness_.worker->isWaiting(); }));
  }

  // The transport takes its certificate file and the harness its address from the collector, so
  // the collector must be declared before both.
  test::TestRuntime runtime_;
  TestCollector collector_;
  std::shared_ptr<platform::http::CurlHttpTransport> transport_;
  test::WorkerHarness harness_;
};

TEST_F(WireTest, OneMessageBatchesAndTheProbe) {
  // The upper end is left out: this queues id-0 alone, and the next range queues id-1 to id-20.
  harness_.enqueue(0, 1);
  flushAndWait();
  harness_.enqueue(1, 21);
  flushAndWait();
  collector_.goOffline();
  harness_.enqueue(21, 23);
  flushAndWait();
  EXPECT_TRUE(harness_.environment->offline);
  collector_.goOnline();
  runtime_.turn(60000);
  ASSERT_TRUE(test::turnUntil(runtime_, [&] { return !harness_.environment->offline; }));
  flushAndWait();

  const auto seen = collector_.requests();
  // The attempt made during the outage leaves no record, so the four are the single event, the
  // batch of twenty, the probe and the batch of two held back.
  ASSERT_EQ(seen.size(), 4u);
  for (const auto& request : seen) EXPECT_EQ(request.header("Content-Type"), "application/json") << request.path;

  EXPECT_EQ(seen[0].method, "POST");
  EXPECT_EQ(seen[0].path, "/api/event/track");
  const auto& single = seen[0].document;
  EXPECT_EQ(single.size(), 9u);
  EXPECT_EQ(single["eventId"], "id-0");
  EXPECT_EQ(single["appId"], "app-1");
  EXPECT_EQ(single["hostId"], "host-1");
  EXPECT_TRUE(single["sentTime"].is_string());

  // Twenty in one batch, in queue order, sharing the batch's time; no 100-continue stall.
  EXPECT_EQ(seen[1].path, "/api/event/batch");
  EXPECT_EQ(seen[1].header("Expect"), "");
  const auto& batch = seen[1].document;
  ASSERT_EQ(batch["eventMessages"].size(), 20u);
  for (int i = 0; i < 20; ++i) {
    const auto& member = batch["eventMessages"][static_cast<std::size_t>(i)];
    EXPECT_EQ(member["eventId"], "id-" + std::to_string(i + 1));
    EXPECT_EQ(member["sentTime"], batch["sentTime"]);
    EXPECT_EQ(member["appId"], "app-1");
  }

  EXPECT_EQ(seen[2].method, "GET");
  EXPECT_EQ(seen[2].path, "/api/event/ping");
  EXPECT_EQ(seen[2].body, "");
  EXPECT_EQ(seen[3].document["eventMessages"].size(), 2u);
  EXPECT_EQ(harness_.mixed->count(), 0);
}

}  // namespace
}  // namespace zandle::xelor::analytics::sdk
