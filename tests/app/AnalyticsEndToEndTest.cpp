#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "BuildSettings.h"
#include "app/AndroidApplicationConfigurator.h"
#include "app/AndroidApplicationStarter.h"
#include "core/app/Application.h"
#include "core/panels/IPanelManager.h"
#include "core/panels/Panel.h"
#include "display/Sprite.h"
#include "setting/BoardSeed.h"
#include "setting/GameConstants.h"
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
    setting::BoardSeed::set(std::nullopt);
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

// The real application on the manual clock, played through its screens by touches as a player would.
class Player {
 public:
  static constexpr double FRAME_MS = 1000.0 / 60;

  explicit Player(test::TestRuntime& rt) : rt_(rt) {}

  // Game time in frames of at most `step` ms: the board moves per frame, so play goes in the
  // driver's frames and only the waits on a standing board in longer ones.
  void wait(double ms, double step = FRAME_MS) {
    const double end = rt_.runtime().now() + ms;
    while (rt_.runtime().now() + 1e-6 < end) rt_.turn(std::min(step, end - rt_.runtime().now()));
  }
  bool waitUntilOpen(const std::string& page, double ms, double step = FRAME_MS) {
    const double end = rt_.runtime().now() + ms;
    while (!isOpen(page) && rt_.runtime().now() < end) rt_.turn(step);
    return isOpen(page);
  }
  bool isOpen(const std::string& page) const {
    const auto open = openPanels(page);
    return open && !open->empty();
  }

  void touch(platform::TouchPhase phase, double x, double y) {
    rt_.runtime().input().touch(phase, x, y);
    rt_.turn(FRAME_MS);
  }
  void tap(double x, double y) {
    touch(platform::TouchPhase::Began, x, y);
    touch(platform::TouchPhase::Ended, x, y);
  }
  // Down on the first tile, through the others, up on the last; tile (c, r) of the level-1 board.
  void trace(const std::vector<std::pair<int, int>>& tiles) {
    auto centre = [](const std::pair<int, int>& tile) {
      return std::pair{58.5 + 63 * tile.first, 231.5 + 63 * tile.second};
    };
    for (std::size_t i = 0; i < tiles.size(); ++i) {
      const auto [x, y] = centre(tiles[i]);
      touch(i == 0 ? platform::TouchPhase::Began : platform::TouchPhase::Moved, x, y);
    }
    const auto [x, y] = centre(tiles.back());
    touch(platform::TouchPhase::Ended, x, y);
  }
  // A tap on the centre of the named button of the newest open `page`; false when there is none.
  bool tapButton(const std::string& page, const std::string& button) {
    const auto open = openPanels(page);
    if (!open || open->empty()) return false;
    const auto found = find(open->back(), button);
    if (!found) return false;
    const auto bounds = found->getBounds(nullptr);
    tap(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
    return true;
  }

 private:
  static std::optional<std::vector<std::shared_ptr<core::panels::Panel>>> openPanels(const std::string& page) {
    const auto& context = core::app::Application::context();
    const auto panels = context ? context->getRealization<core::panels::IPanelManager>() : nullptr;
    return panels ? panels->getPanel(page) : std::nullopt;
  }
  static display::DisplayObjectPtr find(const display::DisplayObjectPtr& root, const std::string& name) {
    if (root->name() == name) return root;
    const auto sprite = std::dynamic_pointer_cast<display::Sprite>(root);
    if (!sprite) return nullptr;
    for (std::size_t i = 0; i < sprite->numChildren(); ++i) {
      if (auto found = find(sprite->getChildAt(i), name)) return found;
    }
    return nullptr;
  }

  test::TestRuntime& rt_;
};

// One run through the game's three ways out of a gameplay: level 1 with the pause menu opened once
// and a column cleared, played until its countdown runs out (Succeeded) and continued; level 2 with no
// word, to its end (Failed) and continued, which restarts the game; then a new level 1 left through
// the pause menu's restart and Yes (Quit), which restarts it again.
TEST_F(AnalyticsEndToEnd, LevelsPlayedToTheirEndsAndQuitReachTheCollectorInTheOrderLived) {
  setting::BoardSeed::set(7);
  setting::GameConstants::CURRENT_GAMEPLAY_ID.reset();
  test::TestRuntime rt;
  rt.runtime().setAssetsRoot(ZANDLE_TEST_ASSETS_DIR);
  rt.runtime().open();
  auto starter = std::make_shared<app::AndroidApplicationStarter>();
  rt.stage()->addChild(starter);
  Player player(rt);

  ASSERT_TRUE(player.waitUntilOpen("IntroPage", 20000));
  player.wait(500);
  ASSERT_TRUE(player.tapButton("IntroPage", "buttonPlay"));
  ASSERT_TRUE(player.waitUntilOpen("GoalsPage", 2000));
  player.wait(800);
  ASSERT_TRUE(player.tapButton("GoalsPage", "buttonBegin"));
  player.wait(800);
  // The pause menu opened and left once (the in-game screen's menu button).
  player.tap(340, 935);
  ASSERT_TRUE(player.waitUntilOpen("InGameMenuPage", 2000));
  player.wait(800);
  ASSERT_TRUE(player.tapButton("InGameMenuPage", "buttonContinue"));
  player.wait(800);
  // The words of the seed-7 board that empty its rightmost column.
  for (const auto& word :
       std::vector<std::vector<std::pair<int, int>>>{{{9, 2}, {9, 1}, {9, 0}},
                                                     {{9, 7}, {9, 8}, {8, 7}, {9, 6}},
                                                     {{9, 7}, {8, 7}, {8, 6}, {9, 6}, {8, 5}, {7, 4}, {7, 3}},
                                                     {{7, 9}, {8, 8}, {9, 9}, {9, 8}}}) {
    player.trace(word);
    player.wait(1500);
  }
  ASSERT_TRUE(player.waitUntilOpen("LevelEndPage", 100000, 200));
  player.wait(800);
  ASSERT_TRUE(player.tapButton("LevelEndPage", "buttonContinue"));
  ASSERT_TRUE(player.waitUntilOpen("GoalsPage", 2000));
  player.wait(800);
  ASSERT_TRUE(player.tapButton("GoalsPage", "buttonBegin"));
  ASSERT_TRUE(player.waitUntilOpen("LevelEndPage", 110000, 200));
  player.wait(800);
  ASSERT_TRUE(player.tapButton("LevelEndPage", "buttonContinue"));
  ASSERT_TRUE(player.waitUntilOpen("IntroPage", 2000));
  player.wait(800);
  ASSERT_TRUE(player.tapButton("IntroPage", "buttonPlay"));
  ASSERT_TRUE(player.waitUntilOpen("GoalsPage", 2000));
  player.wait(800);
  ASSERT_TRUE(player.tapButton("GoalsPage", "buttonBegin"));
  player.wait(800);
  player.tap(340, 935);
  ASSERT_TRUE(player.waitUntilOpen("InGameMenuPage", 2000));
  player.wait(800);
  ASSERT_TRUE(player.tapButton("InGameMenuPage", "buttonExit"));
  ASSERT_TRUE(player.waitUntilOpen("ExitConfirmationPage", 2000));
  player.wait(800);
  ASSERT_TRUE(player.tapButton("ExitConfirmationPage", "buttonYes"));
  ASSERT_TRUE(player.waitUntilOpen("IntroPage", 2000));
  // Delivery goes on in the background: a few flushes, well inside the idle timeout.
  const std::size_t expectedCount = 42;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  for (double waited = 0;
       everything().size() < expectedCount && waited < 20000 && std::chrono::steady_clock::now() < deadline;
       waited += 100)
    player.wait(100, 100);
  starter->shutdown();

  const auto messages = everything();
  // Each message as its event (and page), then its gameplay: G1, G2 and G3 in the order they began,
  // "" before the first, null after the current one has ended.
  std::map<std::string, std::string> gameplays;
  std::vector<std::string> lived;
  for (const auto& message : messages) {
    const Json& payload = message["payload"];
    std::string line = message.value("eventName", "");
    if (line == "PageView") line += " " + payload.value("PageName", "");
    const Json& id = payload["GamePlayId"];
    if (!id.is_string()) {
      line += " null";
    } else if (id.get<std::string>().empty()) {
      line += " \"\"";
    } else {
      auto& label = gameplays[id.get<std::string>()];
      if (label.empty()) label = "G" + std::to_string(gameplays.size());
      line += " " + label;
    }
    lived.push_back(line);
  }
  ASSERT_EQ(
      lived,
      (std::vector<std::string>{
          // Start-up, then Play and Begin: the gameplay begins and the goals screen's close resumes it.
          "EnvironmentChanged \"\"", "PageView IntroPage \"\"", "BeginSession \"\"", "PageView GoalsPage \"\"",
          "BeginGamePlay G1", "ResumeGamePlay G1",
          // The pause menu opened and left.
          "PageView InGameMenuPage G1", "PauseGamePlay G1", "ResumeGamePlay G1",
          // The countdown runs out with a column cleared.
          "PageView LevelEndPage G1", "PauseGamePlay G1", "EndGamePlay G1",
          // Continue: the advert pause and its end, the level-end screen's close, the intro's
          // close on the way to the goals screen, which covers the game again.
          "PauseGamePlay G1", "ResumeGamePlay G1", "ResumeGamePlay G1", "ResumeGamePlay G1", "PageView GoalsPage G1",
          "PauseGamePlay G1",
          // Level 2 with no word, to its end.
          "BeginGamePlay G2", "ResumeGamePlay G2", "PageView LevelEndPage G2", "PauseGamePlay G2", "EndGamePlay G2",
          // Continue after the failed level: the advert pause, then the restart's session
          // change and the intro shown; the level-end screen's close leaves the game covered.
          "PauseGamePlay G2", "ResumeGamePlay G2", "EndSession G2", "BeginSession G2", "PauseGamePlay G2",
          "PageView IntroPage G2",
          // Play and Begin again, the pause menu's restart and Yes.
          "ResumeGamePlay G2", "PageView GoalsPage G2", "PauseGamePlay G2", "BeginGamePlay G3", "ResumeGamePlay G3",
          "PageView InGameMenuPage G3", "PauseGamePlay G3", "PageView ExitConfirmationPage G3", "EndGamePlay G3",
          "EndSession null", "BeginSession null", "PauseGamePlay G3", "PageView IntroPage null"}));

  auto payloadAt = [&messages](std::size_t index) -> const Json& { return messages.at(index)["payload"]; };
  // Where the nth (from 0) of these events is in what was lived.
  auto nth = [&messages](const std::string& name, int n) {
    for (std::size_t i = 0; i < messages.size(); ++i)
      if (messages[i].value("eventName", "") == name && n-- == 0) return i;
    return messages.size();
  };
  // The three gameplays: new ids, their levels, never replays, and how each ended.
  std::vector<std::string> begun;
  for (std::size_t i : {nth("BeginGamePlay", 0), nth("BeginGamePlay", 1), nth("BeginGamePlay", 2)}) {
    EXPECT_EQ(payloadAt(i)["IsReplay"], false) << i;
    begun.push_back(payloadAt(i)["GamePlayId"]);
  }
  EXPECT_EQ(std::set<std::string>(begun.begin(), begun.end()).size(), 3u);
  EXPECT_EQ(begun[0].size(), 36u) << begun[0];
  EXPECT_EQ(payloadAt(nth("BeginGamePlay", 0))["Level"], "1");
  EXPECT_EQ(payloadAt(nth("BeginGamePlay", 1))["Level"], "2");
  EXPECT_EQ(payloadAt(nth("BeginGamePlay", 2))["Level"], "1");
  EXPECT_EQ(payloadAt(nth("EndGamePlay", 0))["EndState"], "Succeeded");
  EXPECT_EQ(payloadAt(nth("EndGamePlay", 0))["Level"], "1");
  EXPECT_GT(payloadAt(nth("EndGamePlay", 0))["Score"].get<double>(), 0);
  EXPECT_EQ(payloadAt(nth("EndGamePlay", 1))["EndState"], "Failed");
  EXPECT_EQ(payloadAt(nth("EndGamePlay", 1))["Level"], "2");
  EXPECT_EQ(payloadAt(nth("EndGamePlay", 2))["EndState"], "Quit");
  EXPECT_EQ(payloadAt(nth("EndGamePlay", 2))["Level"], "1");

  // Three sessions: each numbers its messages from 0 and its page views from Step 0; "EndSession"
  // carries the ending session's id and the next "BeginSession" a new one.
  const std::string userId = payloadAt(0)["UserId"], deviceId = payloadAt(0)["DeviceId"],
                    instanceId = payloadAt(0)["AppInstanceId"];
  std::vector<std::string> sessions;
  std::set<std::string> eventIds;
  int eventNumber = 0, step = 0;
  for (std::size_t i = 0; i < messages.size(); ++i) {
    const Json& message = messages[i];
    const Json& payload = message["payload"];
    const std::string name = message.value("eventName", "");
    for (const char* key :
         {"UserId", "DeviceId", "AppVersion", "AppInstanceId", "SessionId", "IsOffline", "EventNumber", "GamePlayId"})
      EXPECT_TRUE(payload.contains(key)) << i << " " << name << " has no " << key;
    EXPECT_FALSE(payload.contains("GameMode")) << i;
    std::set<std::string> members;
    for (const auto& [member, value] : message.items()) members.insert(member);
    EXPECT_EQ(members, (std::set<std::string>{"eventName", "eventId", "sentTime", "appId", "hostId", "SDK", "payload",
                                              "eventTime", "createTimeNumber"}))
        << i;
    EXPECT_TRUE(eventIds.insert(message.value("eventId", "")).second) << i;
    if (i > 0) {
      EXPECT_GE(message["createTimeNumber"].get<double>(), messages[i - 1]["createTimeNumber"].get<double>()) << i;
    }
    EXPECT_EQ(payload["UserId"], userId) << i;
    EXPECT_EQ(payload["DeviceId"], deviceId) << i;
    EXPECT_EQ(payload["AppInstanceId"], instanceId) << i;
    EXPECT_EQ(payload["AppVersion"], "v 1.0.0.0") << i;
    EXPECT_EQ(payload["IsOffline"], false) << i;
    EXPECT_EQ(message["appId"], BuildSettings::ANALYTICS_APP_ID) << i;
    EXPECT_EQ(message["hostId"], BuildSettings::ANALYTICS_HOST_ID) << i;
    EXPECT_EQ(message["SDK"], "Runtime.Analytics.SDK v.1.4.33.0") << i;
    if (sessions.empty() || (i > 0 && messages[i - 1].value("eventName", "") == "EndSession")) {
      sessions.push_back(payload["SessionId"]);
      eventNumber = step = 0;
    }
    EXPECT_EQ(payload["SessionId"], sessions.back()) << i << " " << name;
    EXPECT_EQ(payload["EventNumber"], eventNumber++) << i << " " << name;
    if (name == "PageView") {
      EXPECT_EQ(payload["Step"], step++) << i << " " << payload["PageName"];
    }
  }
  EXPECT_EQ(std::set<std::string>(sessions.begin(), sessions.end()).size(), 3u);
  EXPECT_EQ(payloadAt(0)["SessionId"], sessions[0]);
  EXPECT_EQ(payloadAt(nth("BeginSession", 1))["EventNumber"], 0) << "the restart after the failed level";
  EXPECT_EQ(payloadAt(nth("BeginSession", 2))["EventNumber"], 0) << "the restart after Yes";
}

}  // namespace
