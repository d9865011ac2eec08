/*
 * Checks HttpEventSender against a scripted transport and a recording web client, comparing what
 * the tracker was told, what was posted and which result the callback got. Messages carry gaEvent
 * and gaPageURL entries, and with a tracker present the onlyGA flag keeps a message out of the
 * post. The fixture holds the fakes and results_ outside the sender, so they can be read after the
 * calls. Results of a post arrive only once runtime_.turns has run, so checks on them come after
 * it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/LogCapture.h"
#include "support/TestRuntime.h"
#include "xelor/analytics/sdk/AnalyticsErrors.h"
#include "xelor/analytics/sdk/DeliveryFakes.h"
#include "xelor/analytics/sdk/EventCorruptedException.h"
#include "xelor/analytics/sdk/net/HttpClient.h"
#include "xelor/sender/HttpEventSender.h"

namespace zandle::xelor::sender {
namespace {

using analytics::sdk::EventCorruptedException;
using analytics::sdk::EventMessageBatch;
using analytics::sdk::SendResult;

// A web-analytics client that writes down what it was handed.
struct RecordingWebClient final : analytics::ga::IWebAnalyticsTracker {
  // Events and page views share one list, so a test can also assert the order between the two
  // kinds.
  std::vector<std::string> calls;
  bool trackEvent(const std::string& category, const std::string& action, const std::optional<std::string>& label,
                  double value) override {
    // A missing label becomes "-". NaN is tested before the cast because converting NaN to int is
    // undefined; other values lose their fraction. Message 1 gives "event game/end/level 1/1".
    calls.push_back("event " + category + "/" + action + "/" + label.value_or("-") + "/" +
                    (std::isnan(value) ? std::string("NaN") : std::to_string(static_cast<int>(value))));
    return true;
  }
  void trackPageview(const std::string& pageURL) override { calls.push_back("page " + pageURL); }
};

class AppSenderTest : public ::testing::Test {
 protected:
  // Without a tracker the sender gets a null pointer. Both variants use the fixture's transport_,
  // which the test inspects later.
  std::shared_ptr<HttpEventSender> sender(bool withTracker) {
    auto tracker = withTracker ? std::make_shared<analytics::ga::GATovTracker>("zandle.test", "UA-1", web_) : nullptr;
    return HttpEventSender::create("https://analytics.test/", transport_, tracker);
  }
  // The number ends up in the label, the value and the page path, so an expected string shows
  // which message it came from. gaEvent is JSON text inside a string, not a nested object, and
  // onlyGA is left out rather than set to false.
  static std::shared_ptr<analytics::sdk::EventMessage> webMessage(int number, bool onlyGA) {
    auto message = test::makeMessage(number);
    message->payload()->set(
        "gaEvent", std::string(R"({"category":"game","action":"end","label":"level )" + std::to_string(number) +
                               R"(","value":)" + std::to_string(number) + "}"));
    message->payload()->set("gaPageURL", std::string("/page/") + std::to_string(number));
    if (onlyGA) message->payload()->set("onlyGA", true);
    return message;
  }

  test::TestRuntime runtime_;
  std::shared_ptr<test::ScriptedTransport> transport_ = std::make_shared<test::ScriptedTransport>();
  std::shared_ptr<RecordingWebClient> web_ = std::make_shared<RecordingWebClient>();
  std::vector<std::string> results_;
  // Appends rather than overwrites, so the length of results_ reveals a second callback. The
  // lambda holds this, so it must not run after the fixture is gone.
  analytics::sdk::IEventSender::Callback record() {
    return [this](const SendResult& result) { results_.push_back(result.type); };
  }
};

TEST_F(AppSenderTest, WebOnlyMessageIsHandedOverAndCallsBackOnce) {
  auto appSender = sender(true);
  appSender->send(webMessage(1, true), record());
  runtime_.turns(2, 0);
  EXPECT_EQ(web_->calls, (std::vector<std::string>{"event game/end/level 1/1", "page /page/1"}));
  EXPECT_TRUE(transport_->requests.empty());
  EXPECT_EQ(results_, std::vector<std::string>{"complete"});
}

TEST_F(AppSenderTest, MessageWithWebEntriesIsPostedAndCallsBackOnceWithThePostsResult) {
  auto appSender = sender(true);
  // The failing status makes the two outcomes distinguishable: the web hand-over succeeds, so
  // "server_decline" can only come from the post.
  transport_->script = {platform::http::HttpResult::completion(500)};
  appSender->send(webMessage(1, false), record());
  // The callback must not fire inside send, since the post has not been answered yet.
  EXPECT_TRUE(results_.empty());
  runtime_.turns(2, 0);
  EXPECT_EQ(web_->calls.size(), 2u);
  ASSERT_EQ(transport_->paths(), std::vector<std::string>{"api/event/track"});
  EXPECT_EQ(results_, std::vector<std::string>{"server_decline"});
}

TEST_F(AppSenderTest, BatchHandsOverEntriesAndLosesItsWebOnlyMessages) {
  auto appSender = sender(true);
  auto batch = std::make_shared<EventMessageBatch>("2026-12-27T16:00:00-00:00");
  batch->add(webMessage(1, true));
  batch->add(test::makeMessage(2));
  batch->add(webMessage(3, false));
  appSender->sendBatch(batch, record());
  runtime_.turns(2, 0);
  // Last to first.
  EXPECT_EQ(web_->calls, (std::vector<std::string>{"event game/end/level 3/3", "page /page/3",
                                                   "event game/end/level 1/1", "page /page/1"}));
  ASSERT_EQ(transport_->requests.size(), 1u);
  const auto posted = nlohmann::json::parse(transport_->requests[0].body);
  ASSERT_EQ(posted["eventMessages"].size(), 2u);
  // The web entries are handed over from the back, yet the posted messages keep their original
  // order: 1 is dropped and 2 and 3 remain.
  EXPECT_EQ(posted["eventMessages"][0]["eventId"], "id-2");
  EXPECT_EQ(posted["eventMessages"][1]["eventId"], "id-3");
  EXPECT_EQ(results_, std::vector<std::string>{"complete"});

  auto allWeb = std::make_shared<EventMessageBatch>("2026-12-27T16:00:00-00:00");
  allWeb->add(webMessage(4, true));
  appSender->sendBatch(allWeb, record());
  // No turns are run here: with nothing left to post, the callback has already come when sendBatch
  // returns, and the request count stays at one.
  EXPECT_EQ(results_.size(), 2u);
  EXPECT_EQ(transport_->requests.size(), 1u);
}

TEST_F(AppSenderTest, WithoutATrackerEverythingIsPostedUntouched) {
  test::LogCapture log;
  auto appSender = sender(false);
  appSender->send(webMessage(1, true), record());
  auto batch = std::make_shared<EventMessageBatch>("2026-12-27T16:00:00-00:00");
  batch->add(webMessage(2, true));
  appSender->sendBatch(batch, record());
  runtime_.turns(2, 0);
  EXPECT_EQ(transport_->paths(), (std::vector<std::string>{"api/event/track", "api/event/batch"}));
  // The flag is still in the body, so without a tracker the payload is not stripped.
  EXPECT_NE(transport_->requests[0].body.find("onlyGA"), std::string::npos);
  EXPECT_EQ(results_, (std::vector<std::string>{"complete", "complete"}));
  // The app-side sender writes no trace of the bodies.
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(AppSenderTest, EmptyMessagesAndBatchesAreRefused) {
  auto appSender = sender(true);
  auto noId = test::makeMessage(1);
  // Clearing the id alone is enough for the message to count as empty.
  noId->setEventId(std::nullopt);
  try {
    appSender->send(noId);
    // Reached only if send did not throw; the catch is written out so that the error text can be
    // compared too.
    ADD_FAILURE() << "no exception";
  } catch (const EventCorruptedException& error) {
    EXPECT_STREQ(error.what(), analytics::sdk::AnalyticsErrors::EVENT_MESSAGE_EMPTY);
  }
  try {
    appSender->sendBatch(std::make_shared<EventMessageBatch>());
    ADD_FAILURE() << "no exception";
  } catch (const EventCorruptedException& error) {
    EXPECT_STREQ(error.what(), analytics::sdk::AnalyticsErrors::EVENT_MESSAGE_BATCH_EMPTY);
  }
  EXPECT_TRUE(transport_->requests.empty());
  EXPECT_TRUE(web_->calls.empty());
}

}  // namespace
}  // namespace zandle::xelor::sender
