/*
 * Checks AnalyticManager as the layer the game calls in front of the Events client: what it adds
 * to messages, what it refuses, and who owns the running client. start() builds a manager on an
 * in-memory store, a scripted transport and a fake device, and the session record given to it
 * decides whether tracking runs or only the web-analytics entries are left. Messages pass from the
 * manager through the dispatcher and the flush to transport_, where sent() reads them after
 * letting time run.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/TestRuntime.h"
#include "xelor/analytics/sdk/AnalyticsErrors.h"
#include "xelor/analytics/sdk/AnalyticsException.h"
#include "xelor/analytics/sdk/ClientFixture.h"
#include "xelor/analytics/sdk/tracking/Events.h"
#include "xelor/manager/AnalyticManager.h"

namespace {

using namespace zandle::xelor;
using namespace zandle::xelor::analytics::sdk;
using Json = nlohmann::ordered_json;
using zandle::test::posted;

// "" stands for a call that raised nothing. Other exception types are not caught.
std::string raised(const std::function<void()>& call) {
  try {
    call();
  } catch (const AnalyticsException& error) {
    return error.what();
  }
  return "";
}

class Manager : public ::testing::Test {
 protected:
  // The client behind the manager is static and has to end before the next test starts one.
  void TearDown() override { manager_.reset(); }

  void start(std::shared_ptr<SessionInfo> session, const ValidationOptions* validation = nullptr) {
    TrackingFactoryOptions options;
    options.opener = zandle::test::memoryOpener();
    options.transport = transport_;
    options.clock = std::make_shared<zandle::test::RuntimeFollowingDateClock>();
    options.device = std::make_shared<zandle::test::FakeDevice>();
    manager_ = std::make_shared<AnalyticManager>(options);
    manager_->initialize(std::make_shared<XLInfo>(std::move(session), "http://127.0.0.1:1/", validation, nullptr,
                                                  nullptr, InputState::Mouse()));
  }
  void start() { start(std::make_shared<SessionInfo>("v 1.0.0.0", "app", "host", "session-1")); }
  std::vector<Json> sent() {
    // 1200 ms cover both the building of the messages and a flush of the queue.
    for (int i = 0; i < 12; ++i) runtime_.turn(100);
    auto messages = posted(*transport_);
    messages.erase(messages.begin());  // the environment's report
    return messages;
  }

  zandle::test::TestRuntime runtime_;
  std::shared_ptr<zandle::test::ScriptedTransport> transport_ = std::make_shared<zandle::test::ScriptedTransport>();
  std::shared_ptr<AnalyticManager> manager_;
};

TEST_F(Manager, CommonParametersGoOverTheCallersKeys) {
  start();
  // The common parameters are merged when a call is made, not when its message is built: no turn
  // lies between this call and the next, yet its message keeps "mine".
  manager_->beginSession(Payload{{"Channel", std::string("mine")}, {"Own", std::string("kept")}});
  manager_->setCommonParams({KeyValuePair("Channel", "store"), KeyValuePair("Build", "7")});
  manager_->pageView("IntroPage", std::nullopt, -1, Payload{{"Channel", std::string("mine")}});
  manager_->beginGamePlay(std::string("g"), "1", false);
  // This call and the next one queue no message, which leaves four: the session's begin, the page
  // view, and the gameplay's begin and end.
  manager_->increaseCounter("Words");
  manager_->activity();
  manager_->endGamePlay(std::string("g"), "1", 10, EndState::Succeeded);
  const auto messages = sent();
  ASSERT_EQ(messages.size(), 4u);
  EXPECT_EQ(messages[0]["payload"]["Channel"], "mine") << "no common parameters before they are set";
  EXPECT_EQ(messages[0]["payload"]["Own"], "kept");
  EXPECT_EQ(messages[1]["payload"]["Channel"], "store");
  EXPECT_EQ(messages[1]["payload"]["Build"], "7");
  EXPECT_EQ(messages[2]["payload"]["Build"], "7");
  EXPECT_EQ(messages[3]["payload"]["Words"], 1) << "the counter went through";
  EXPECT_EQ(manager_->userId(), Events::environment()->userId());
}

TEST_F(Manager, AWebEventChangesNothingWhileTheBridgeIsInactive) {
  start();
  manager_->beginSession();
  // The same call as above but with an event attached, to compare the keys of both messages.
  manager_->beginSession(std::nullopt, analytics::ga::GAEvent("game", "start"));
  manager_->pageView("IntroPage", std::string("/intro"));
  manager_->sendGAEvent(analytics::ga::GAEvent("game", "start"));
  manager_->sendGAPageView("/intro");
  const auto messages = sent();
  ASSERT_EQ(messages.size(), 3u) << "the web-analytics entries send nothing";
  std::vector<std::string> plain, withEvent;
  for (const auto& [key, value] : messages[0]["payload"].items()) plain.push_back(key);
  for (const auto& [key, value] : messages[1]["payload"].items()) withEvent.push_back(key);
  EXPECT_EQ(plain, withEvent);
  EXPECT_FALSE(messages[2]["payload"].contains("gaPageURL"));
}

TEST_F(Manager, WithoutASessionRecordOnlyTheWebEntriesWouldWork) {
  start(nullptr);
  EXPECT_TRUE(manager_->isWebOnly());
  // The base text stands alone for a plain call; where a page address or web event was passed, a
  // hint is appended.
  const std::string text = AnalyticsErrors::INTERNAL_ANALYTIC_UNAVAILABLE;
  EXPECT_EQ(raised([this] { manager_->beginSession(); }), text);
  EXPECT_EQ(raised([this] { manager_->pageView("IntroPage", std::string("/intro")); }),
            text + AnalyticsErrors::USE_GOOGLE_ANALYTIC_METHODS);
  EXPECT_EQ(raised([this] { manager_->customEvent("E", true, std::nullopt, analytics::ga::GAEvent("a", "b")); }),
            text + AnalyticsErrors::USE_GOOGLE_ANALYTIC_METHODS);
  // This call and the next are ignored without an error, unlike the ones above that would send a
  // message.
  EXPECT_EQ(raised([this] { manager_->activity(); }), "");
  EXPECT_EQ(raised([this] { manager_->increaseCounter("Words"); }), "");
  EXPECT_TRUE(sent().empty());
}

TEST_F(Manager, RaiseErrorsMakesEveryCallRunAtOnceAndFailAtTheCall) {
  start(std::make_shared<SessionInfo>("v", "app", "host", "s"), &ValidationOptions::RaiseErrors);
  EXPECT_EQ(raised([this] { manager_->pauseGamePlay(std::nullopt, "1", 0); }), AnalyticsErrors::GAMEPLAY_ID_REQUIRED);
  // No turn has run since the call, so its work was done within it.
  EXPECT_EQ(&manager_->ping()->status(), &AsyncStatus::Completed);
}

TEST_F(Manager, ASecondClientCannotStartWhileOneRuns) {
  start();
  // Constructing a second manager is allowed; it is initialize() that claims the client and
  // raises.
  AnalyticManager second(
      TrackingFactoryOptions{std::nullopt, zandle::test::memoryOpener(), transport_, nullptr, nullptr});
  EXPECT_EQ(raised([&] {
              second.initialize(
                  std::make_shared<XLInfo>(std::make_shared<SessionInfo>("v", "a", "h", "s"), "http://127.0.0.1:1/"));
            }),
            AnalyticsErrors::ALREADY_INITIALIZED);
  // It did not start the client, so destroying it must leave the one started by manager_ running.
  second.destroy();
  EXPECT_TRUE(Events::isInitialized()) << "the failed one does not end the running client";
  manager_->destroy();
  EXPECT_FALSE(Events::isInitialized());
}

}  // namespace
