/*
 * Runs the whole client against a fake device, an in-memory store and a scripted transport, and
 * checks what is posted or stored while simulated time passes. A test changes settings_ or the
 * transport where needed, calls start(), and then lets play() move the runtime so that calls are
 * dispatched, queues flushed and timers fire. Because Events is reached through static calls, one
 * client exists at a time and TearDown() releases it. The fixture keeps the store, transport and
 * device it passes to the factory, so tests can alter or read them while the client runs.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/store/InMemoryLocalStore.h"
#include "support/LogCapture.h"
#include "support/TestRuntime.h"
#include "xelor/analytics/sdk/AnalyticsErrors.h"
#include "xelor/analytics/sdk/AnalyticsException.h"
#include "xelor/analytics/sdk/ClientFixture.h"
#include "xelor/analytics/sdk/tracking/Events.h"
#include "xelor/analytics/sdk/tracking/RuntimeTrackingFactory.h"

namespace {

using namespace zandle::xelor::analytics::sdk;
using Json = nlohmann::ordered_json;
using zandle::test::names;
using zandle::test::posted;

// A common key missing from this set would show up in ownKeys() and break the exact comparisons
// made with it.
const std::set<std::string> COMMON = {"UserId",    "DeviceId",  "AppVersion",  "AppInstanceId",
                                      "SessionId", "IsOffline", "EventNumber", "GamePlayId"};

// The payload's keys besides those every message carries.
std::set<std::string> ownKeys(const Json& message) {
  std::set<std::string> keys;
  for (const auto& [key, value] : message["payload"].items())
    if (!COMMON.count(key)) keys.insert(key);
  return keys;
}

// An empty result means that the call returned normally. Exceptions of other types pass through
// and fail the test.
std::string raised(const std::function<void()>& call) {
  try {
    call();
  } catch (const AnalyticsException& error) {
    return error.what();
  }
  return "";
}

class Startup : public ::testing::Test {
 protected:
  void TearDown() override { Events::release(); }

  std::shared_ptr<RuntimeTrackingFactory> factory(bool debug = false) {
    TrackingFactoryOptions options;
    // The opener ignores the name it is asked for and hands out the same store each time, which is
    // how tests can look into store_ and how a restarted client finds the earlier data.
    options.opener = [store = store_](const std::string&) { return store; };
    options.transport = transport_;
    options.clock = std::make_shared<zandle::test::RuntimeFollowingDateClock>();
    options.device = device_;
    return std::make_shared<RuntimeTrackingFactory>("http://127.0.0.1:1/", nullptr, session_, InputState::Mouse(),
                                                    debug, options);
  }
  void start() { Events::initialize(session_, InputState::Mouse(), std::nullopt, nullptr, settings_, factory()); }
  // Runs the game's clock on in frames of 100 ms.
  void play(double ms) {
    // A partial frame counts as a whole one: play(250) turns at 0, 100 and 200 and so advances 300
    // ms.
    for (double t = 0; t < ms; t += 100) runtime_.turn(100);
  }
  std::vector<Json> named(const std::string& name) {
    std::vector<Json> result;
    for (const auto& message : posted(*transport_))
      if (message["eventName"] == name) result.push_back(message);
    return result;
  }

  // Declared first, so it is constructed before the members below and destroyed after them.
  zandle::test::TestRuntime runtime_;
  std::shared_ptr<zandle::test::ScriptedTransport> transport_ = std::make_shared<zandle::test::ScriptedTransport>();
  std::shared_ptr<zandle::test::FakeDevice> device_ = std::make_shared<zandle::test::FakeDevice>();
  std::shared_ptr<zandle::platform::store::InMemoryLocalStore> store_ =
      std::make_shared<zandle::platform::store::InMemoryLocalStore>();
  std::shared_ptr<SessionInfo> session_ = std::make_shared<SessionInfo>("v 1.0.0.0", "app", "host", "session-1");
  std::shared_ptr<Settings> settings_ = Settings::Default();
};

TEST_F(Startup, StartsOnceAndIsReachedOnlyAfterItsStart) {
  EXPECT_EQ(raised([] { Events::track(); }), AnalyticsErrors::EVENTS_NOT_INITIALIZED);
  EXPECT_EQ(raised([] { Events::environment(); }), AnalyticsErrors::EVENTS_NOT_INITIALIZED);
  start();
  EXPECT_NE(Events::track(), nullptr);
  EXPECT_EQ(raised([this] { start(); }), AnalyticsErrors::ALREADY_INITIALIZED);
  Events::release();
  EXPECT_EQ(raised([] { Events::track(); }), AnalyticsErrors::EVENTS_NOT_INITIALIZED);
  start();
  EXPECT_NE(Events::track(), nullptr) << "a released client can be started again";
}

TEST_F(Startup, TheFirstMessageReportsTheEnvironmentAndLaterOnlyItsChanges) {
  start();
  Events::track()->beginSession();
  play(3000);
  auto messages = posted(*transport_);
  // The start queues its report before the game can call anything, so it goes out first and takes
  // event number 0.
  ASSERT_EQ(names(messages), (std::vector<std::string>{"EnvironmentChanged", "BeginSession"}));
  EXPECT_EQ(ownKeys(messages[0]), (std::set<std::string>{"WindowState", "InputState", "ScreenResolution",
                                                         "ScreenOrientation", "Locale", "Os"}));
  const Json& payload = messages[0]["payload"];
  EXPECT_EQ(payload["WindowState"], "Undefined");
  EXPECT_EQ(payload["InputState"], "Mouse");
  EXPECT_EQ(payload["ScreenResolution"], "682x1024");
  EXPECT_EQ(payload["ScreenOrientation"], "None");
  EXPECT_EQ(payload["Locale"], "");
  EXPECT_EQ(payload["Os"], "Linux 6.1.0-test");
  EXPECT_EQ(payload["EventNumber"], 0);

  device_->resolution = "1024x682";
  play(3000);
  const auto changed = named("EnvironmentChanged");
  ASSERT_EQ(changed.size(), 2u);
  EXPECT_EQ(ownKeys(changed[1]), std::set<std::string>{"ScreenResolution"});
  EXPECT_EQ(changed[1]["payload"]["ScreenResolution"], "1024x682");
}

TEST_F(Startup, IdleIsReportedAfterTheTimeoutAndPutOffByActivity) {
  settings_->setIdleTimeout(300000);
  start();
  play(1000);
  // Idle time is measured from the creation of the last message, here the environment report, and
  // not from when play() is called.
  const std::int64_t lastMessage = posted(*transport_).back()["createTimeNumber"];
  play(310000);
  auto idle = named("Idle");
  ASSERT_EQ(idle.size(), 1u);
  // The setting is in milliseconds and the message in seconds: 300000 becomes 300.
  EXPECT_EQ(idle[0]["payload"]["IdleTimeout"], 300);
  const std::int64_t first = idle[0]["createTimeNumber"];
  EXPECT_GE(first - lastMessage, 300000);
  EXPECT_LE(first - lastMessage, 305200);
  // The Idle message itself restarts the wait, so the next one is measured from it.
  play(300000);
  idle = named("Idle");
  ASSERT_EQ(idle.size(), 2u);
  EXPECT_GE(idle[1]["createTimeNumber"].get<std::int64_t>() - first, 300000);
  EXPECT_LE(idle[1]["createTimeNumber"].get<std::int64_t>() - first, 305200);

  // Activity every minute keeps the player from being idle.
  for (int minute = 0; minute < 10; ++minute) {
    // Each call comes 60 s after the last, well under the 300 s timeout. Without them these ten
    // minutes would add at least one Idle message.
    Events::track()->activity();
    play(60000);
  }
  EXPECT_EQ(named("Idle").size(), 2u);
}

TEST_F(Startup, NoIdleWithATimeoutOfZero) {
  settings_->setIdleTimeout(0);
  start();
  // Zero turns the report off; were it taken as a real timeout, an hour of silence would bring out
  // Idle messages.
  for (int second = 0; second < 3600; ++second) runtime_.turn(1000);
  EXPECT_TRUE(named("Idle").empty());
  EXPECT_EQ(posted(*transport_).size(), 1u) << "the flush sends nothing from an empty queue";
}

TEST_F(Startup, TheFlushHandsTheQueueToDeliveryOncePerFlushTime) {
  settings_->setFlushTime(2000);
  start();
  play(2000);
  EXPECT_EQ(transport_->requests.size(), 1u);
  play(8000);
  EXPECT_EQ(transport_->requests.size(), 1u) << "an empty queue sends nothing";
  Events::track()->ping();
  // The two halves make up one flush time of 2000 ms, so the ping leaves in exactly one more
  // request.
  play(1000);
  play(1000);
  EXPECT_EQ(transport_->requests.size(), 2u);
}

class Throwing final : public IComponent {
 public:
  void initialize(std::shared_ptr<TrackingManager>) override { throw std::runtime_error("no timer"); }
};

class Recording final : public IComponent {
 public:
  bool started = false;
  void initialize(std::shared_ptr<TrackingManager>) override { started = true; }
};

TEST_F(Startup, AComponentThatFailsStopsTheLaterOnesButNotTheStart) {
  auto before = std::make_shared<Recording>();
  auto after = std::make_shared<Recording>();
  zandle::test::LogCapture log;
  // EventsBase takes the component list directly. The components start in list order; the
  // exception ends that loop, is logged and goes no further, so tracking remains usable.
  EventsBase::initialize(factory(), settings_, {before, std::make_shared<Throwing>(), after});
  EXPECT_TRUE(before->started);
  EXPECT_FALSE(after->started);
  EXPECT_EQ(log.count("Can't initialize components. Because of : no timer"), 1u);
  EXPECT_NE(Events::track(), nullptr);
}

TEST_F(Startup, PersistenceKeepsTheImportantMessagesInTheStore) {
  settings_->setUsePersistentStorage(true);
  // No delivery completes while the transport holds, so the messages are still in the store when
  // it is read.
  transport_->hold = true;
  start();
  Events::track()->customEvent("Kept");
  Events::track()->customEvent("Passing", false);
  play(200);
  std::set<std::string> stored;
  for (const auto& key : store_->keys())
    if (key != "UserId" && key != "DeviceId") stored.insert((*store_->getValue(key))["eventName"]);
  EXPECT_EQ(stored, (std::set<std::string>{"EnvironmentChanged", "Kept"}));
  for (const auto& key : store_->keys()) {
    if (key == "UserId" || key == "DeviceId") continue;
    EXPECT_EQ((*store_->getValue(key))["eventId"], key) << "stored under its event id";
  }
}

TEST_F(Startup, DebugModeRunsEachCallAtOnceAndLogsWhatIsSent) {
  settings_->setValidationOptions(&ValidationOptions::RaiseErrors);
  Events::initialize(session_, InputState::Mouse(), std::nullopt, nullptr, settings_, factory(true));
  auto action = Events::track()->ping();
  // No frame has run since the call, so a completed status shows that the work was done inside it.
  // Statuses are shared instances and are compared by address.
  EXPECT_EQ(&action->status(), &AsyncStatus::Completed);
  EXPECT_THROW(Events::track()->pauseGamePlay(std::nullopt, "1", 0), AnalyticsException);
  play(2000);
  const auto* log = store_->getValue("log");
  ASSERT_TRUE(log);
  ASSERT_TRUE(log->is_string());
  EXPECT_NE(log->get<std::string>().find("\"Ping\""), std::string::npos);
  EXPECT_NE(log->get<std::string>().find("\"EnvironmentChanged\""), std::string::npos);
}

}  // namespace
