#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/AndroidApplicationStarter.h"
#include "core/app/Application.h"
#include "core/common/ErrorLog.h"
#include "core/eventbus/ITovEventBus.h"
#include "core/panels/PanelManager.h"
#include "game/Game.h"
#include "platform/Diagnostics.h"
#include "support/TestRuntime.h"

using namespace zandle;

namespace {

std::vector<std::string> linesStartingWith(const std::vector<std::string>& lines, const std::string& prefix) {
  std::vector<std::string> found;
  for (const auto& line : lines)
    if (line.rfind(prefix, 0) == 0) found.push_back(line.substr(prefix.size()));
  return found;
}

}  // namespace

// The real root object on a headless runtime: the twelve modules in their solved order, localisation
// completing on a later turn, and the game started and driven by the loop.
TEST(Startup, RunsFromTheRootObjectToTheRunningGame) {
  std::vector<std::string> trace;
  platform::Diagnostics::setSink([&](std::string_view line) { trace.emplace_back(line); });
  {
    test::TestRuntime rt;
    rt.runtime().open();
    auto starter = std::make_shared<app::AndroidApplicationStarter>();
    rt.stage()->addChild(starter);

    rt.turn(16);  // the scene is created; the chain runs up to localisation
    EXPECT_EQ(trace.back(), "Start initialization of LocalizationModule module. Version=1.0.2 dev");
    rt.turns(20, 16);  // localisation completes once its files have loaded, the rest follows

    const std::vector<std::string> solved = {
        "AssetsModule module. Version=1.0.7 dev",
        "EventBusModule module. Version=1.0.4",
        "PoolManagerModule module. Version=1.0.0",
        "StorageModule module. Version=1.0.0 stable",
        "EncryptionModule module. Version=1.0.0",
        "AnalyticModule module. Version=1.0.3",
        "AnimationModule module. Version=1.0.0",
        "FSMModule module. Version=1.0.0 stable",
        "GUI MODULE module. Version=1.0.1 Dev",
        "LocalizationModule module. Version=1.0.2 dev",
        "SoundManagerModule module. Version=1.0.3",
        "PanelManagerModule module. Version=1.0.2 stable",
    };
    EXPECT_EQ(linesStartingWith(trace, "Start initialization of "), solved);
    EXPECT_EQ(linesStartingWith(trace, "Module=").front(), "[object AnimationModule]  name=AnimationModule");
    const auto started = std::find(trace.begin(), trace.end(), "4: Log :  --- Game is starting now ---");
    ASSERT_NE(started, trace.end());
    EXPECT_LT(std::find(trace.begin(), trace.end(), "All modules already initialized"), started);

    // The screen layers lie on the display root, in order, before the game is made.
    auto panels = std::dynamic_pointer_cast<core::panels::PanelManager>(
        core::app::Application::context()->getRealization<core::panels::IPanelManager>());
    ASSERT_NE(panels, nullptr);
    const auto root = core::app::Application::view()->sceneView();
    ASSERT_GE(root->numChildren(), 6u);
    for (int layer = 1; layer <= 6; ++layer) EXPECT_EQ(root->getChildAt(layer - 1), panels->layerContainer(layer));

    auto* game = dynamic_cast<game::Game*>(starter->application()->game().get());
    ASSERT_NE(game, nullptr);
    const long before = game->logicSteps();
    rt.turns(30, 33);
    EXPECT_EQ(game->logicSteps() - before, 30);

    auto bus = core::app::Application::context()->getRealization<core::eventbus::ITovEventBus>();
    ASSERT_NE(bus, nullptr);
    std::vector<std::string> appEvents;
    auto onAppEvent = platform::makeListener([&](platform::Event& event) { appEvents.push_back(event.type()); });
    bus->addEventListener("event.app.deactivateApp", onAppEvent);
    bus->addEventListener("event.app.activateApp", onAppEvent);
    rt.stage()->setActive(false);
    rt.stage()->setActive(true);

    // Closing: deactivate first (the game pauses), then an orderly teardown.
    rt.runtime().requestQuit(0);
    EXPECT_TRUE(game->isPaused());
    EXPECT_EQ(appEvents,
              (std::vector<std::string>{"event.app.deactivateApp", "event.app.activateApp", "event.app.deactivateApp"}));
    starter->shutdown();
  }
  platform::Diagnostics::resetSink();
  core::ErrorLog::setCallback(nullptr);
}
