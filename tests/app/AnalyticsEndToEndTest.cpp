#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "BuildSettings.h"
#include "app/AndroidApplicationConfigurator.h"
#include "app/AndroidApplicationStarter.h"
#include "core/app/Application.h"
#include "support/TempFolder.h"
#include "support/TestRuntime.h"
#include "support/collector/TestCollector.h"
#include "xelor/IAnalyticManager.h"
#include "xelor/analytics/sdk/tracking/Events.h"

namespace {

using namespace zandle;
using Json = nlohmann::json;

// The real application with its analytics at a collector on this machine and its stores in a scratch
// folder, for one test.
class AnalyticsEndToEnd : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* data = std::getenv("XDG_DATA_HOME");
    if (data) savedData_ = data;
    ::setenv("XDG_DATA_HOME", folder_.str().c_str(), 1);
    savedUrl_ = app::AndroidApplicationConfigurator::analyticsServerUrlOverride();
    app::AndroidApplicationConfigurator::setAnalyticsServerUrlOverride(collector_.baseUrl());
  }
  void TearDown() override {
    app::AndroidApplicationConfigurator::setAnalyticsServerUrlOverride(savedUrl_);
    if (savedData_) {
      ::setenv("XDG_DATA_HOME", savedData_->c_str(), 1);
    } else {
      ::unsetenv("XDG_DATA_HOME");
    }
  }

  // The start records the collector holds, in the order they arrived (the game's session messages
  // left out).
  std::vector<Json> collected() const {
    std::vector<Json> messages;
    auto keep = [&messages](const Json& message) {
      if (message.value("eventName", "") == "EnvironmentChanged") messages.push_back(message);
    };
    for (const auto& request : collector_.requests()) {
      if (request.method != "POST" || !request.document.is_object()) continue;
      if (request.document.contains("eventMessages")) {
        for (const auto& message : request.document["eventMessages"]) keep(message);
      } else {
        keep(request.document);
      }
    }
    return messages;
  }
  // Every message the collector holds, in the order they arrived.
  std::vector<Json> everything() const {
    std::vector<Json> messages;
    for (const auto& request : collector_.requests()) {
      if (request.method != "POST" || !request.document.is_object()) continue;
      if (request.document.contains("eventMessages")) {
        for (const auto& message : request.document["eventMessages"]) messages.push_back(message);
      } else {
        messages.push_back(request.document);
      }
    }
    return messages;
  }
  // Turns the loop on 33 ms a frame until the collector holds `count` messages or the real-time
  // deadline passes.
  bool turnUntilCollected(test::TestRuntime& rt, std::size_t count, std::chrono::seconds deadline) {
    const auto end = std::chrono::steady_clock::now() + deadline;
    while (std::chrono::steady_clock::now() < end) {
      rt.turn(33);
      if (collected().size() >= count) return true;
    }
    return false;
  }

  test::TempFolder folder_;
  test::TestCollector collector_{test::TestCollector::Options{false, {}, {"IP:127.0.0.1"}, 0}};
  std::optional<std::string> savedData_;
  std::optional<std::string> savedUrl_;
};

TEST_F(AnalyticsEndToEnd, TheStartsMessagesReachTheCollectorAndTheClientEndsWithTheApplication) {
  std::string userId;
  for (int run = 0; run < 2; ++run) {
    {
      test::TestRuntime rt;
      rt.runtime().setAssetsRoot(ZANDLE_TEST_ASSETS_DIR);
      rt.runtime().open();
      auto starter = std::make_shared<app::AndroidApplicationStarter>();
      rt.stage()->addChild(starter);
      ASSERT_TRUE(turnUntilCollected(rt, run + 1, std::chrono::seconds(20))) << "run " << run;
      ASSERT_NE(core::app::Application::context()->getRealization<xelor::IAnalyticManager>(), nullptr);
      starter->shutdown();
      EXPECT_FALSE(xelor::analytics::sdk::Events::isInitialized()) << "the client goes with the application";
    }
    const auto messages = collected();
    ASSERT_EQ(messages.size(), static_cast<std::size_t>(run + 1));
    const Json& message = messages.back();
    EXPECT_EQ(message["eventName"], "EnvironmentChanged");
    EXPECT_EQ(message["appId"], BuildSettings::ANALYTICS_APP_ID);
    EXPECT_EQ(message["hostId"], BuildSettings::ANALYTICS_HOST_ID);
    EXPECT_EQ(message["SDK"], "Runtime.Analytics.SDK v.1.4.33.0");
    const Json& payload = message["payload"];
    std::set<std::string> keys;
    for (const auto& [key, value] : payload.items()) keys.insert(key);
    EXPECT_EQ(keys, (std::set<std::string>{"WindowState", "InputState", "ScreenResolution", "ScreenOrientation",
                                           "Locale", "Os", "UserId", "DeviceId", "AppVersion", "AppInstanceId",
                                           "SessionId", "IsOffline", "EventNumber", "GamePlayId"}));
    EXPECT_EQ(payload["InputState"], "Mouse");
    EXPECT_EQ(payload["AppVersion"], "v 1.0.0.0");
    EXPECT_EQ(payload["EventNumber"], 0);
    EXPECT_EQ(payload["IsOffline"], false);
    if (run == 0) {
      userId = payload["UserId"];
    } else {
      EXPECT_EQ(payload["UserId"], userId) << "the stored id, beside the game's store";
      EXPECT_NE(payload["AppInstanceId"], messages.front()["payload"]["AppInstanceId"]);
    }
  }
  for (const auto& request : collector_.requests()) {
    EXPECT_EQ(request.header("Content-Type"), "application/json");
    EXPECT_TRUE(request.path == "/api/event/track" || request.path == "/api/event/batch") << request.path;
  }
}

// After start-up the service has heard, in order, the environment, the intro screen shown and the
// session begun by the game.
TEST_F(AnalyticsEndToEnd, StartUpReportsTheEnvironmentThenTheIntroPageThenTheSession) {
  test::TestRuntime rt;
  rt.runtime().setAssetsRoot(ZANDLE_TEST_ASSETS_DIR);
  rt.runtime().open();
  auto starter = std::make_shared<app::AndroidApplicationStarter>();
  rt.stage()->addChild(starter);
  auto names = [this] {
    std::vector<std::string> seen;
    for (const auto& message : everything()) {
      std::string name = message.value("eventName", "");
      if (name == "PageView") name += " " + message["payload"].value("PageName", "");
      seen.push_back(name);
    }
    return seen;
  };
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (std::chrono::steady_clock::now() < end && names().size() < 3) rt.turn(33);
  const auto seen = names();
  ASSERT_GE(seen.size(), 3u);
  EXPECT_EQ(std::vector<std::string>(seen.begin(), seen.begin() + 3),
            (std::vector<std::string>{"EnvironmentChanged", "PageView IntroPage", "BeginSession"}));
  starter->shutdown();
}

}  // namespace
