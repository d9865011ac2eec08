/*
 * Starts the real application with a probing configurator and checks two things: which keys the
 * start parameters hold, and in what order, as start-up advances, and when the ad requester
 * becomes available. ProbedStarter hands out the ProbedConfigurator, whose setStage() records the
 * keys and hooks the context's initialized event before passing control to the real configurator.
 * The tests turn the runtime until the game exists and then read what the probe stored.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/AndroidApplicationStarter.h"
#include "core/common/ErrorLog.h"
#include "core/modules/events/ApplicationContextEvent.h"
#include "platform/Diagnostics.h"
#include "support/TestRuntime.h"
#include "ui/adrequester/IAdRequester.h"

using namespace zandle;
using ui::adrequester::IAdRequester;

namespace {

class FakeAdRequester : public IAdRequester {
 public:
  bool requestMidrollAd() override { return false; }
  void requestAdRefresh() override {}
};

class ProbedConfigurator : public app::AndroidApplicationConfigurator {
 public:
  using AndroidApplicationConfigurator::AndroidApplicationConfigurator;
  std::vector<std::string> keysAtStageSet;
  int requestersMade = 0;

  void setStage(std::shared_ptr<platform::NativeStage> stage) override {
    // Recorded before the base call below, so the list shows the dictionary as it was before
    // "stage" joined it.
    keysAtStageSet = _params->keys();
    // Registered before the application's own listener, so it runs before the requester is made.
    auto context = core::app::Application::context();
    // Weak: the context holds this listener.
    std::weak_ptr<core::IApplicationContext> weak = context;
    // The lock is used unchecked because the context itself dispatches this event and so is alive
    // at that point.
    onInitialized_ = platform::makeListener([this, weak](platform::Event&) {
      requesterAtInitialized = weak.lock()->getRealization<IAdRequester>() != nullptr;
      initializedSeen = true;
    });
    context->addEventListener(core::modules::ApplicationContextEvent::EVENT_CONTEXT_INITIALIZED, onInitialized_);
    AndroidApplicationConfigurator::setStage(std::move(stage));
  }
  bool initializedSeen = false;
  bool requesterAtInitialized = false;

 protected:
  std::shared_ptr<IAdRequester> createAdRequester(core::IApplicationContext* context) override {
    // Fails if the requester is made before the context has reported that it is initialized. The
    // counter below lets the test prove that it is made only once.
    EXPECT_TRUE(context && initializedSeen);
    ++requestersMade;
    return std::make_shared<FakeAdRequester>();
  }

 private:
  platform::Listener onInitialized_;
};

class ProbedStarter : public app::AndroidApplicationStarter {
 public:
  std::shared_ptr<ProbedConfigurator> configurator;

 protected:
  std::shared_ptr<core::app::IApplicationConfigurator> createApplicationConfigurator() override {
    configurator = std::make_shared<ProbedConfigurator>(getPreloaderActions());
    return configurator;
  }
};

class StartupParameters : public ::testing::Test {
 protected:
  // Adding the starter to the stage is what begins start-up, and the configurator already exists
  // when this returns. The assets root and the open runtime therefore have to come first.
  void SetUp() override {
    platform::Diagnostics::setSink([](std::string_view) {});
    rt.runtime().setAssetsRoot(ZANDLE_TEST_ASSETS_DIR);
    rt.runtime().open();
    rt.stage()->addChild(starter);
  }
  // Localisation and preloading load their files over many turns.
  void runUntilTheGameExists() {
    // Gives up quietly after 400 turns, so a test that needs the game has to assert that it
    // exists.
    for (int i = 0; i < 400 && !starter->application()->game(); ++i) rt.turn(16);
  }
  // The log sink and the error callback are static state shared with other tests. They are reset
  // only after shutdown, so that shutdown output still goes to the silent sink.
  void TearDown() override {
    starter->shutdown();
    platform::Diagnostics::resetSink();
    core::ErrorLog::setCallback(nullptr);
  }

  test::TestRuntime rt{720, 1280};
  std::shared_ptr<ProbedStarter> starter = std::make_shared<ProbedStarter>();
};

// Order and spelling both count, since the tests compare whole key lists.
const std::vector<std::string> FIVE_KEYS = {
    "param.EventBusModule.usePoolManager", "param.LocalizationModule.BaseAppLocation",
    "param.LocalizationModule.DefaultLocale", "param.LocalizationManager.CurrentLocale",
    "param.StorgeModule.localStoreName"};

}  // namespace

TEST_F(StartupParameters, DictionaryHoldsTheFiveKeysThenTheStartRecordAndTheStage) {
  auto configurator = starter->configurator;
  ASSERT_TRUE(configurator);
  // No turn has been run yet, so these keys come from building the configurator alone.
  EXPECT_EQ(configurator->getModulesParameteres()->keys(), FIVE_KEYS);

  runUntilTheGameExists();
  ASSERT_TRUE(starter->application()->game());
  std::vector<std::string> atStage = FIVE_KEYS;
  atStage.push_back("xelorAnalytic");
  EXPECT_EQ(configurator->keysAtStageSet, atStage);

  // The one dictionary reaches the context; the analytics module may add its user id.
  auto params = core::app::Application::context()->getInitParameters();
  // Checks that both are the same object, not merely equal in content.
  EXPECT_EQ(params, configurator->getModulesParameteres());
  std::vector<std::string> expected = atStage;
  expected.push_back("stage");
  std::vector<std::string> keys = params->keys();
  // Seven keys are expected. An eighth is dropped only when it is last and is the analytics user
  // id, so any other extra key still fails the comparison.
  if (keys.size() == expected.size() + 1 && keys.back() == "xelorAnalyticUserId") keys.pop_back();
  EXPECT_EQ(keys, expected);
}

TEST_F(StartupParameters, AdRequesterJoinsTheServiceMapOnceTheContextIsInitialized) {
  runUntilTheGameExists();
  auto context = core::app::Application::context();
  ASSERT_TRUE(context);
  ASSERT_TRUE(starter->configurator->initializedSeen);
  EXPECT_FALSE(starter->configurator->requesterAtInitialized);
  EXPECT_NE(context->getRealization<core::app::IScreenResolutionResolver>(), nullptr);
  auto requester = context->getRealization<IAdRequester>();
  EXPECT_NE(requester, nullptr);
  // The same object on a second lookup, together with a count of one, shows that the requester is
  // stored and not built for each lookup.
  EXPECT_EQ(context->getRealization<IAdRequester>(), requester);
  EXPECT_EQ(starter->configurator->requestersMade, 1);
}
