/*
 * Drives a TrackingManager over two memory queues and checks the messages it builds, their order
 * and the errors kept in its handles. A call only places work with the BackgroundWorker and
 * returns an IAsyncAction; the next runtime turn runs the checks, builds the message and queues
 * it. sent() therefore makes one turn before it copies out the important queue, which stays filled
 * because nothing is delivered until flushEvents(). That turn moves the clock by 100 ms and counts
 * in the expected times. Event numbers, page steps, counters and the current gameplay carry over
 * between the calls of a test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/TestRuntime.h"
#include "xelor/analytics/sdk/AnalyticsErrors.h"
#include "xelor/analytics/sdk/ClientFixture.h"
#include "xelor/analytics/sdk/dispatch/BackgroundWorker.h"
#include "xelor/analytics/sdk/env/RuntimeEnvironment.h"
#include "xelor/analytics/sdk/net/HttpEventSender.h"
#include "xelor/analytics/sdk/queue/MemoryQueue.h"
#include "xelor/analytics/sdk/tracking/TrackingManager.h"
#include "xelor/analytics/utils/DateUtils.h"

namespace {

using namespace zandle::xelor::analytics::sdk;
using Json = nlohmann::ordered_json;
using zandle::test::queued;

// Gives "" for an action that kept no exception. Rethrowing is the way to get at the text behind
// an exception_ptr.
std::string errorOf(const IAsyncAction& action) {
  if (!action.exception()) return "";
  try {
    std::rethrow_exception(action.exception());
  } catch (const std::exception& error) {
    return error.what();
  }
}

// A manager over memory queues, read back after the dispatcher's next tick.
class Tracking : public ::testing::Test {
 protected:
  void SetUp() override {
    environment_ = std::make_shared<RuntimeEnvironment>(
        std::make_shared<SessionInfo>("v 1.0.0.0", "app", "host", "session-1"),
        std::make_shared<RuntimeFileSystem>("AnalyticsEvents", zandle::test::memoryOpener()), InputState::Mouse(),
        std::make_shared<zandle::test::FakeDevice>());
    auto sender = HttpEventSender::create("http://127.0.0.1:1/", transport_);
    manager_ = TrackingManager::create(environment_, important_, notImportant_, sender, BackgroundWorker::create(),
                                       settings_, std::make_shared<zandle::test::RuntimeFollowingDateClock>());
  }
  // Runs what was invoked.
  void settle() { runtime_.turn(100); }
  // The queue is read and not emptied: a second call returns the earlier messages again, followed
  // by the new ones.
  std::vector<Json> sent() {
    settle();
    return queued(*important_);
  }
  // Needs at least one queued message, since back() has no meaning on an empty vector.
  Json last() { return sent().back(); }

  zandle::test::TestRuntime runtime_;
  std::shared_ptr<zandle::test::ScriptedTransport> transport_ = std::make_shared<zandle::test::ScriptedTransport>();
  std::shared_ptr<MemoryQueue> important_ = std::make_shared<MemoryQueue>();
  std::shared_ptr<MemoryQueue> notImportant_ = std::make_shared<MemoryQueue>();
  std::shared_ptr<Settings> settings_ = Settings::Default();
  std::shared_ptr<RuntimeEnvironment> environment_;
  std::shared_ptr<TrackingManager> manager_;
};

TEST_F(Tracking, TheFirstMessageCarriesTheCommonKeysInOrder) {
  runtime_.turn(250);
  manager_->beginSession(Payload{{"Mine", std::string("kept")}, {"UserId", std::string("mine")}});
  EXPECT_EQ(important_->count(), 0) << "nothing is built on the caller's path";
  const Json message = last();
  EXPECT_EQ(message["eventName"], "BeginSession");
  EXPECT_EQ(message["appId"], "app");
  EXPECT_EQ(message["hostId"], "host");
  EXPECT_EQ(message["SDK"], "Runtime.Analytics.SDK v.1.4.33.0");
  // The time is taken when the message is built: 250 ms before the call plus the 100 ms turn in
  // last() give 350.
  EXPECT_EQ(message["createTimeNumber"], zandle::test::RuntimeFollowingDateClock::START + 350);
  EXPECT_EQ(message["eventTime"],
            zandle::xelor::analytics::utils::DateUtils::getTimeUtc(zandle::xelor::analytics::utils::Date(
                std::chrono::milliseconds(zandle::test::RuntimeFollowingDateClock::START + 350))));
  const Json& payload = message["payload"];
  std::vector<std::string> keys;
  // ordered_json iterates in insertion order, so the list checks the order as well as the names.
  // UserId keeps the second place the caller gave it although its value is replaced; the other
  // common keys follow.
  for (const auto& [key, value] : payload.items()) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"Mine", "UserId", "DeviceId", "AppVersion", "AppInstanceId", "SessionId",
                                            "IsOffline", "EventNumber", "GamePlayId"}));
  EXPECT_EQ(payload["UserId"], environment_->userId()) << "the common keys go over the caller's";
  EXPECT_EQ(payload["DeviceId"], environment_->deviceId());
  EXPECT_EQ(payload["AppVersion"], "v 1.0.0.0");
  EXPECT_EQ(payload["AppInstanceId"], environment_->appInstanceId());
  EXPECT_EQ(payload["SessionId"], "session-1");
  EXPECT_EQ(payload["IsOffline"], false);
  EXPECT_EQ(payload["EventNumber"], 0);
  // Empty before the first gameplay, whereas it is null after one has ended.
  EXPECT_EQ(payload["GamePlayId"], "");
  EXPECT_EQ(manager_->lastEventTime(), zandle::test::RuntimeFollowingDateClock::START + 350);
}

TEST_F(Tracking, EndSessionCarriesTheOldSessionAndRestartsTheNumbers) {
  manager_->pageView("A");
  manager_->pageView("B");
  // The pages take numbers 0 and 1 and the end takes 2 in the old session. Both the event number
  // and the page step then start again, which gives 0 to the ping and 1 to page C with step 0.
  manager_->endSession();
  manager_->ping();
  manager_->pageView("C");
  const auto messages = sent();
  ASSERT_EQ(messages.size(), 5u);
  EXPECT_EQ(messages[2]["eventName"], "EndSession");
  EXPECT_EQ(messages[2]["payload"]["SessionId"], "session-1");
  EXPECT_EQ(messages[2]["payload"]["EventNumber"], 2);
  const std::string next = messages[3]["payload"]["SessionId"];
  EXPECT_NE(next, "session-1");
  EXPECT_EQ(environment_->sessionId(), next);
  EXPECT_EQ(messages[3]["payload"]["EventNumber"], 0);
  EXPECT_EQ(messages[4]["payload"]["SessionId"], next);
  EXPECT_EQ(messages[4]["payload"]["EventNumber"], 1);
  EXPECT_EQ(messages[4]["payload"]["Step"], 0);
}

TEST_F(Tracking, PageViewsCountTheirStepsUnlessGivenOne) {
  // A step of -1 asks for the next counted one. The given 7 is used as it is and leaves the count
  // alone, so the page after it gets 2 and not 8.
  for (const auto& [step, expected] : std::vector<std::pair<int, int>>{{-1, 0}, {-1, 1}, {7, 7}, {-1, 2}})
    manager_->pageView("Page", step);
  const auto messages = sent();
  std::vector<int> steps;
  for (const auto& message : messages) steps.push_back(message["payload"]["Step"]);
  EXPECT_EQ(steps, (std::vector<int>{0, 1, 7, 2}));
  EXPECT_EQ(messages[0]["payload"]["PageName"], "Page");
}

TEST_F(Tracking, GamePlaysBeginPauseResumeAndEnd) {
  manager_->beginGamePlay(std::string("  "), "1", false, std::string("classic"));
  manager_->pageView("InGame");
  auto messages = sent();
  const std::string id = messages[0]["payload"]["GamePlayId"];
  EXPECT_EQ(id.size(), 36u) << "a blank id draws a GUID";
  EXPECT_EQ(messages[0]["payload"]["Level"], "1");
  EXPECT_EQ(messages[0]["payload"]["IsReplay"], false);
  EXPECT_EQ(messages[0]["payload"]["GameMode"], "classic");
  EXPECT_EQ(messages[1]["payload"]["GamePlayId"], id);
  // The mode was given only to the begin; the manager adds it to later messages of that gameplay.
  EXPECT_EQ(messages[1]["payload"]["GameMode"], "classic");

  // These calls become messages 2 to 9. Beginning "other" makes it current, resuming the first id
  // takes that over, and so ending "other" afterwards must leave the first id current.
  manager_->beginGamePlay(std::string("other"), "2", true);
  manager_->resumeGamePlay(std::string(id), "1");
  manager_->endGamePlay(std::string("other"), "2", 10, &EndState::Quit);
  manager_->pageView("AfterOther");
  manager_->endGamePlay(std::nullopt, "1", 120, &EndState::Succeeded);
  manager_->pageView("AfterEnd");
  manager_->resumeGamePlay(std::string(id), "1");
  manager_->pageView("Resumed");
  messages = sent();
  ASSERT_EQ(messages.size(), 10u);
  EXPECT_EQ(messages[4]["payload"]["EndState"], "Quit");
  EXPECT_EQ(messages[5]["payload"]["GamePlayId"], id)
      << "ending a gameplay clears the current id only when it is that one";
  EXPECT_EQ(messages[6]["eventName"], "EndGamePlay");
  EXPECT_EQ(messages[6]["payload"]["GamePlayId"], id);
  EXPECT_EQ(messages[6]["payload"]["Score"], 120);
  EXPECT_EQ(messages[6]["payload"]["EndState"], "Succeeded");
  EXPECT_TRUE(messages[7]["payload"]["GamePlayId"].is_null()) << "after the current gameplay ended";
  EXPECT_EQ(messages[8]["eventName"], "ResumeGamePlay");
  EXPECT_EQ(messages[8]["payload"]["GamePlayId"], id);
  EXPECT_EQ(messages[9]["payload"]["GamePlayId"], id) << "resuming an ended gameplay makes it current";
  EXPECT_FALSE(messages[9]["payload"].contains("GameMode")) << "a resume makes a new context";
}

TEST_F(Tracking, APauseWithoutAGamePlayFailsItsHandleAndQueuesNothing) {
  // Both calls fall back on the current gameplay, which is "" at this point, yet each reports it
  // with its own error.
  auto pause = manager_->pauseGamePlay(std::nullopt, "1", 0);
  auto counter = manager_->increaseCounter(std::string(" "), "Words");
  EXPECT_TRUE(sent().empty());
  EXPECT_EQ(&pause->status(), &AsyncStatus::Exception);
  EXPECT_EQ(errorOf(*pause), AnalyticsErrors::GAMEPLAY_ID_REQUIRED);
  EXPECT_EQ(&counter->status(), &AsyncStatus::Exception);
  EXPECT_EQ(errorOf(*counter), AnalyticsErrors::CURRENT_GAMEPLAY_ID_NOT_DETECTED) << "the current \"\" is blank";
  // This id is not blank, so no fallback happens and the lookup of its context fails.
  auto unknown = manager_->increaseCounter(std::string("unknown"), "Words");
  settle();
  EXPECT_EQ(errorOf(*unknown), AnalyticsErrors::GAMEPLAY_CONTEXT_NOT_FOUND);
  manager_->beginSession();
  EXPECT_EQ(last()["payload"]["EventNumber"], 0) << "a failed check before the build consumes no number";

  manager_->beginGamePlay(std::string("g"), "1", false);
  manager_->endGamePlay(std::string("g"), "1", 0, &EndState::Failed);
  auto afterEnd = manager_->increaseCounter(std::nullopt, "Words");
  settle();
  EXPECT_EQ(errorOf(*afterEnd), AnalyticsErrors::CURRENT_GAMEPLAY_ID_NOT_DETECTED);
}

TEST_F(Tracking, CountersGoWithThePauseAndAreClearedByIt) {
  manager_->beginGamePlay(std::string("g"), "3", false);
  // Each call adds 1 by default and queues no message. The six counter calls of this test
  // therefore leave only four messages: begin, two pauses and end.
  for (int i = 0; i < 3; ++i) manager_->increaseCounter(std::nullopt, "Words");
  manager_->increaseCounter(std::string("g"), "Bombs", 2);
  // Counters are merged over the pause's own keys, so 99 wins against the score of 500 passed
  // below.
  manager_->increaseCounter(std::nullopt, "Score", 99);
  manager_->pauseGamePlay(std::nullopt, "3", 500);
  manager_->pauseGamePlay(std::nullopt, "3", 510);
  // Counted after both pauses, so it goes out with the end as 1; had the first pause not cleared
  // the counter, it would be 4.
  manager_->increaseCounter(std::nullopt, "Words");
  manager_->endGamePlay(std::nullopt, "3", 520, &EndState::Succeeded);
  const auto messages = sent();
  ASSERT_EQ(messages.size(), 4u);
  EXPECT_EQ(messages[1]["payload"]["Words"], 3);
  EXPECT_EQ(messages[1]["payload"]["Bombs"], 2);
  EXPECT_EQ(messages[1]["payload"]["Score"], 99) << "a counter named Score replaces the score";
  EXPECT_FALSE(messages[2]["payload"].contains("Words"));
  EXPECT_EQ(messages[2]["payload"]["Score"], 510);
  EXPECT_EQ(messages[3]["payload"]["Words"], 1);
}

TEST_F(Tracking, OwnKeysGoOverTheCallersAndTheCallersMapStaysAsItWas) {
  Payload mine{{"SessionId", std::string("mine")}, {"Level", std::string("mine")}};
  // The manager's own SessionId and Level replace the caller's values in the message only, while
  // the map passed in keeps what it held.
  manager_->resumeGamePlay(std::string("g"), "4", std::nullopt, std::nullopt, mine);
  const Json payload = last()["payload"];
  EXPECT_EQ(payload["SessionId"], "session-1");
  EXPECT_EQ(payload["Level"], "4");
  EXPECT_EQ(*std::get_if<std::string>(mine.get("SessionId")), "mine");
}

TEST_F(Tracking, NotImportantEventsGoToTheirOwnQueueAndAreSentAfterTheImportantOnes) {
  manager_->customEvent("Later", false);
  manager_->customEvent("First", true);
  manager_->customEvent("Second");
  settle();
  ASSERT_EQ(notImportant_->count(), 1);
  ASSERT_EQ(important_->count(), 2);
  runtime_.turn(100);
  // The turns after the flush give both queues time to be sent before the transport is read.
  manager_->flushEvents();
  runtime_.turns(3, 10);
  EXPECT_EQ(zandle::test::names(zandle::test::posted(*transport_)),
            (std::vector<std::string>{"First", "Second", "Later"}));
}

TEST_F(Tracking, RecordsAndTheirMissingFields) {
  const std::string longText(300, 'x');
  manager_->error("failed", std::make_exception_ptr(std::runtime_error(longText)));
  manager_->error("no error", nullptr);
  // The blank currency code drops its key altogether, unlike the missing transaction of the
  // inventory update below, whose keys are sent as null.
  manager_->purchase(std::make_shared<TransactionInfo>("t1", "store", TransactionResult::Success),
                     std::make_shared<ItemInfo>("k", "Bomb", "powerup", 2), std::make_shared<PriceInfo>(1, 2, 0, "  "),
                     std::string("shop"));
  manager_->inventoryUpdate(std::make_shared<ItemInfo>("k", "Bomb", "powerup", 1));
  // Here the transaction is required, so the call fails its handle and the queue holds four
  // messages from five calls.
  auto purchase = manager_->purchase(nullptr, nullptr, nullptr);
  const auto messages = sent();
  ASSERT_EQ(messages.size(), 4u);
  EXPECT_EQ(messages[0]["payload"]["Exception"], std::string(255, 'x'));
  EXPECT_EQ(messages[0]["payload"]["Message"], "failed");
  EXPECT_TRUE(messages[1]["payload"]["Exception"].is_null());
  EXPECT_FALSE(messages[2]["payload"].contains("CurrencyCode"));
  EXPECT_EQ(messages[2]["payload"]["TransactionResult"], "Success");
  EXPECT_EQ(messages[2]["payload"]["ItemQuantity"], 2);
  EXPECT_EQ(messages[2]["payload"]["Location"], "shop");
  for (const char* key : {"TransactionId", "TransactionProvider", "TransactionType"})
    EXPECT_TRUE(messages[3]["payload"][key].is_null()) << key;
  EXPECT_EQ(messages[3]["payload"]["ItemName"], "Bomb");
  EXPECT_EQ(&purchase->status(), &AsyncStatus::Exception);
  EXPECT_EQ(errorOf(*purchase), "Parameter 'transaction' must be specified.");
}

TEST_F(Tracking, ChecksAfterTheBuildStillConsumeANumber) {
  // Number 0 goes to this call and 1 to the next, and both are used up when their checks fail. The
  // first message to be queued has number 2, so a gap in the numbers does not by itself mean a
  // lost message.
  auto identity = manager_->userIdentity(nullptr);
  auto viral = manager_->viralResponse(std::string(""), &ViralType::Gift, "item");
  manager_->userIdentity(std::make_shared<UserIdentity>("me", "provider"));
  manager_->viralRequest(std::string("r1"), &ViralType::Invite, "item",
                         std::make_shared<UserIdentity>("friend", "provider"));
  const auto messages = sent();
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(errorOf(*identity), AnalyticsErrors::USER_IDENTITY_REQUIRED);
  EXPECT_EQ(errorOf(*viral), AnalyticsErrors::REQUEST_ID_INVALID);
  EXPECT_EQ(messages[0]["payload"]["EventNumber"], 2);
  EXPECT_EQ(messages[0]["payload"]["Identity"], "me");
  EXPECT_EQ(messages[1]["payload"]["ViralType"], "Invite");
  EXPECT_EQ(messages[1]["payload"]["SentUserId"], "friend");
}

TEST_F(Tracking, MessagesBuiltWhileOfflineSayIt) {
  manager_->ping();
  settle();
  manager_->ping();
  // Takes effect at once, while the ping before it still waits for its turn.
  environment_->setIsOffline(true);
  const auto messages = sent();
  EXPECT_EQ(messages[0]["payload"]["IsOffline"], false);
  EXPECT_EQ(messages[1]["payload"]["IsOffline"], true)
      << "the flag of the moment the message is built, not of the call";
}

TEST_F(Tracking, ActivityMovesTheLastEventTimeWithoutAMessage) {
  const auto start = manager_->lastEventTime();
  runtime_.turn(5000);
  manager_->activity();
  settle();
  // 5000 ms before the call plus the 100 ms turn that runs it.
  EXPECT_EQ(manager_->lastEventTime(), start + 5100);
  EXPECT_EQ(important_->count(), 0);
}

TEST_F(Tracking, CallsOfAManagerThatIsGoneNeverBuild) {
  // The worker is held here, so it outlives the manager and still reaches the waiting call.
  auto worker = BackgroundWorker::create();
  auto manager = TrackingManager::create(environment_, important_, notImportant_,
                                         HttpEventSender::create("http://127.0.0.1:1/", transport_), worker, settings_);
  auto action = manager->ping();
  // The waiting call must not keep the manager alive; it finds it gone and ends its handle with an
  // exception instead of leaving it pending.
  manager.reset();
  settle();
  EXPECT_EQ(important_->count(), 0);
  EXPECT_EQ(&action->status(), &AsyncStatus::Exception);
}

}  // namespace
