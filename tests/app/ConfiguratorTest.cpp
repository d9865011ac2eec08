/*
 * Checks what the configurators supply to the application: modules and their parameters, the
 * screen fit, the service map and the analytics record. The screen values follow from setStage,
 * which also pushes the texture set into static gameplay constants, while setAnalyticParameters
 * writes its record into the same parameter dictionary that getModulesParameteres returns. Several
 * tests replace process-wide hooks, such as the fault callback, the diagnostics sink, the
 * analytics URL override and the Guid source, and these have to be put back before the next test
 * runs.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <string>
#include <vector>

#include "app/AndroidApplicationConfigurator.h"
#include "app/AndroidApplicationStarter.h"
#include "core/common/ErrorLog.h"
#include "core/common/Logger.h"
#include "display/Scene.h"
#include "game/gameplay/tile/TileConstants.h"
#include "platform/Diagnostics.h"
#include "platform/Guid.h"
#include "setting/AssetsHelper.h"
#include "setting/GameConstants.h"
#include "setting/GameSettings.h"
#include "support/ScopedTextureSet.h"
#include "support/TestRuntime.h"
#include "xelor/XLInfo.h"

using namespace zandle;
using core::app::ApplicationConfigurator;

namespace {

// Keeps the order in which the configurator lists its modules, so the comparison below fails on a
// reordering as well as on a missing module.
std::vector<std::string> moduleNames(app::AndroidApplicationConfigurator& configurator) {
  std::vector<std::string> names;
  for (const auto& module : configurator.getApplicationModules()) names.push_back(module->getModuleInfo()->getName());
  return names;
}

// One stage size with the results expected for it. Margins are in base units, before scaling, so
// multiplying one by the scale gives the offset in pixels: 188.444 * 0.791789 = 149.208.
struct ResolutionCase {
  int width, height;
  int set;
  double scale, horizontalMargin, verticalMargin;
};

}  // namespace

TEST(AndroidApplicationConfigurator, ListsTheTwelveModulesAndTheFiveParameters) {
  app::AndroidApplicationConfigurator configurator;
  const std::vector<std::string> expected = {"AnimationModule",    "AssetsModule",      "EventBusModule",
                                             "FSMModule",          "GUI MODULE",        "LocalizationModule",
                                             "PanelManagerModule", "PoolManagerModule", "SoundManagerModule",
                                             "StorageModule",      "EncryptionModule",  "AnalyticModule"};
  EXPECT_EQ(moduleNames(configurator), expected);

  auto params = configurator.getModulesParameteres();
  // Repeated calls must return the same dictionary, because entries added later, such as the
  // analytics record, are read back through this getter.
  EXPECT_EQ(params, configurator.getModulesParameteres());
  const std::vector<std::string> keys = {
      "param.EventBusModule.usePoolManager", "param.LocalizationModule.BaseAppLocation",
      "param.LocalizationModule.DefaultLocale", "param.LocalizationManager.CurrentLocale",
      "param.StorgeModule.localStoreName"};
  // Keys are compared as exact strings and in order, so a change of spelling on one side alone
  // breaks the lookup.
  EXPECT_EQ(params->keys(), keys);
  EXPECT_EQ(params->getAs<bool>(keys[0]), true);
  EXPECT_EQ(params->getAs<std::string>(keys[1]), "assets/");
  EXPECT_EQ(params->getAs<std::string>(keys[2]), "en-EN");
  EXPECT_EQ(params->getAs<std::string>(keys[3]), "en-EN");
  EXPECT_EQ(params->getAs<std::string>(keys[4]), "brimholt");

  const auto loop = configurator.getMainLoopParameters();
  EXPECT_EQ(loop.ticksPerSecond(), 30);
  // 33 matches 1000 / 30 with the fraction dropped.
  EXPECT_EQ(loop.skipTime(), 33);
  EXPECT_EQ(loop.maxFrameSkip(), 5);
  EXPECT_FALSE(loop.useSimpleGameLoop());
  test::TestRuntime rt;
  auto scene = display::Scene::create(rt.runtime());  // the managers' views tween on it
  // Two calls give two different managers, so a caller that needs the same one again has to hold
  // on to it.
  EXPECT_NE(configurator.getPreloadManager(nullptr), configurator.getPreloadManager(nullptr));
}

TEST(AndroidApplicationConfigurator, ResolvesTheTextureSetScaleAndMarginsFromTheStage) {
  // The stage height picks the set: 1536 gives 2 and 1535 gives 1 at the same width. The scale is
  // the smaller of the width and height ratios to the base size, so one margin is 0. For 1080x1536
  // that is 1536 / 2048 = 0.75, and (1080 / 0.75 - 1364) / 2 = 38 remains on each side.
  const std::vector<ResolutionCase> cases = {
      {1080, 1920, 2, 0.791789, 0, 188.444}, {720, 1280, 1, 1.055718, 0, 94.222},  {768, 1024, 1, 1, 43, 0},
      {1080, 1536, 2, 0.75, 38, 0},          {1080, 1535, 1, 1.499023, 19.234, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    auto stage = std::make_shared<platform::NativeStage>();
    stage->setSize(c.width, c.height);
    app::AndroidApplicationConfigurator configurator;
    configurator.setStage(stage);
    EXPECT_EQ(configurator.getStage(), stage);
    EXPECT_EQ(configurator.getAssetsSubFolderIndexForTextures(), c.set);
    EXPECT_EQ(configurator.getBaseGameViewWidth(), 682 * c.set);
    EXPECT_EQ(configurator.getBaseGameViewHeight(), 1024 * c.set);
    EXPECT_NEAR(configurator.getTextureScaleX(), c.scale, 1e-6);
    EXPECT_EQ(configurator.getTextureScaleY(), configurator.getTextureScaleX());
    // The reverse scale undoes the scale, which is why a scale of 0 must not occur.
    EXPECT_NEAR(configurator.getTextureReverseScaleX(), 1 / c.scale, 1e-6);
    EXPECT_EQ(configurator.getTextureReverseScaleY(), configurator.getTextureReverseScaleX());
    EXPECT_NEAR(configurator.getHorizontalMarginSize(), c.horizontalMargin, 1e-3);
    EXPECT_NEAR(configurator.getVerticalMarginSize(), c.verticalMargin, 1e-3);
  }
}

TEST(AndroidApplicationConfigurator, KeepsAFiniteScaleForAStageWithoutSize) {
  core::ErrorLog::setCallback(nullptr);
  std::vector<std::string> faults;
  // The callback holds a reference to the local list, so it has to be removed before the test
  // returns.
  core::ErrorLog::setCallback([&](const std::string& fault) { faults.push_back(fault); });
  // One missing dimension is enough for the fallback. With 720x0 the height ratio would be 0 and
  // its reverse a division by zero, so scale 1, set 1 and no margins are used instead.
  for (auto [width, height] : {std::pair{0, 0}, std::pair{720, 0}, std::pair{0, 1280}}) {
    auto stage = std::make_shared<platform::NativeStage>();
    stage->setSize(width, height);
    app::AndroidApplicationConfigurator configurator;
    configurator.setStage(stage);
    EXPECT_EQ(configurator.getAssetsSubFolderIndexForTextures(), 1);
    EXPECT_EQ(configurator.getTextureScaleX(), 1);
    EXPECT_EQ(configurator.getTextureReverseScaleX(), 1);
    EXPECT_EQ(configurator.getHorizontalMarginSize(), 0);
    EXPECT_EQ(configurator.getVerticalMarginSize(), 0);
  }
  // Each of the three stages accounts for one fault, although several values are read from it.
  EXPECT_EQ(faults.size(), 3u);
  core::ErrorLog::setCallback(nullptr);
}

TEST(ApplicationConfigurator, BaseLevelIsIncompleteAndWarns) {
  std::vector<std::string> trace;
  // The sink stores each line as its own string, because a string_view does not own its text. It
  // also refers to a local, hence the reset before the test ends.
  platform::Diagnostics::setSink([&](std::string_view line) { trace.emplace_back(line); });
  ApplicationConfigurator base;
  EXPECT_TRUE(base.getApplicationModules().empty());
  EXPECT_EQ(base.getModulesParameteres()->getKeysCount(), 0u);
  EXPECT_EQ(base.createGame(util::Dictionary()), nullptr);
  // The set is 0 until a stage arrives; the same call gives 1 after setStage.
  EXPECT_EQ(base.getAssetsSubFolderIndexForTextures(), 0);
  auto stage = std::make_shared<platform::NativeStage>();
  stage->setSize(720, 1280);
  base.setStage(stage);
  EXPECT_EQ(base.getAssetsSubFolderIndexForTextures(), 1);
  // NaN compares unequal even to itself, so an equality check could not test for it.
  EXPECT_TRUE(std::isnan(base.getTextureScaleX()));
  EXPECT_EQ(base.getBaseGameViewWidth(), 100);
  EXPECT_EQ(base.getBaseGameViewHeight(), 100);
  platform::Diagnostics::resetSink();
  const std::vector<std::string> expected = {
      "4: Log :  WARNING! You need to overrite getBaseGameViewWidth() method for getting correct view width value!",
      "4: Log :  WARNING! You need to overrite getBaseGameViewHeight() method for getting correct view height value!"};
  // The full trace is compared, so the two size getters must warn once each and nothing else may
  // log while the sink is in place.
  EXPECT_EQ(trace, expected);
}

TEST(ApplicationConfigurator, ServiceMapHoldsTheResolverAndReplacesEntries) {
  app::AndroidApplicationConfigurator configurator;
  auto resolver = configurator.getRealization<core::app::IScreenResolutionResolver>();
  // The cast yields the address of the interface part, which may differ from that of the whole
  // object. The configurator lives on the stack, so the map's entry cannot own it and must not be
  // used after it is gone.
  EXPECT_EQ(resolver.get(), static_cast<core::app::IScreenResolutionResolver*>(&configurator));
  EXPECT_EQ(configurator.getRealizationByName("zandle.nothing.INothing"), nullptr);
  auto other = std::make_shared<app::AndroidApplicationConfigurator>();
  // Adding under a name already in the map replaces the entry, so the configurator itself no
  // longer answers as resolver.
  configurator.addRealization<core::app::IScreenResolutionResolver>(other);
  EXPECT_EQ(configurator.getRealization<core::app::IScreenResolutionResolver>(), other);
  configurator.clear();
  EXPECT_EQ(configurator.getRealizationByName(core::app::IScreenResolutionResolver::QUALIFIED_NAME), nullptr);
}

TEST(ApplicationConfigurator, AnalyticsUrlIsSecureExceptOnLoopback) {
  const std::vector<std::pair<std::string, std::optional<std::string>>> cases = {
      {"https://analytics.example.org/", "https://analytics.example.org/"},
      {"http://analytics.example.org/", "https://analytics.example.org/"},
      {"http://localhost:8125/", "http://localhost:8125/"},
      {"http://127.0.0.1/api/", "http://127.0.0.1/api/"},
      {"http://[::1]:9000/", "http://[::1]:9000/"},
      {"http://localhost.example.org/", "https://localhost.example.org/"},
      {"http://127.0.0.1.example.org/", "https://127.0.0.1.example.org/"},
      {"http://localhost:80@example.org/", "https://localhost:80@example.org/"},
      {"ftp://example.org/", std::nullopt},
      {"", std::nullopt},
      {"http://", std::nullopt},
      {"https://", std::nullopt},
  };
  for (const auto& [url, expected] : cases) EXPECT_EQ(ApplicationConfigurator::secureServerUrl(url), expected) << url;
}

TEST(ApplicationConfigurator, AnalyticsStartRecordCarriesTheSessionAndSettings) {
  test::TestRuntime rt;
  auto view = std::make_shared<app::AndroidApplicationView>(300, 300);
  view->initialize(rt.stage());
  app::AndroidApplicationConfigurator configurator;
  // The build's URL: this program otherwise points analytics at a closed loopback port.
  const auto loopback = app::AndroidApplicationConfigurator::analyticsServerUrlOverride();
  app::AndroidApplicationConfigurator::setAnalyticsServerUrlOverride(std::nullopt);
  configurator.setAnalyticParameters(*view);
  // The override is static and outlives this configurator, so the saved value goes back at once;
  // otherwise later records would use the build's URL.
  app::AndroidApplicationConfigurator::setAnalyticsServerUrlOverride(loopback);
  auto info = configurator.getModulesParameteres()->getAs<std::shared_ptr<xelor::XLInfo>>("xelorAnalytic");
  // Two checks: the entry has to exist with this type, and the pointer stored in it must not be
  // null.
  ASSERT_TRUE(info && *info);
  const auto& record = **info;
  ASSERT_TRUE(record.sessionInfo());
  EXPECT_EQ(record.sessionInfo()->appVersion(), "v 1.0.0.0");
  EXPECT_TRUE(std::regex_match(record.sessionInfo()->appId(), std::regex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}")));
  EXPECT_TRUE(
      std::regex_match(record.sessionInfo()->hostId(), std::regex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}")));
  ASSERT_TRUE(record.sessionInfo()->sessionId());
  // The session id has the form of a version 4 GUID: the third group starts with 4 and the fourth
  // with 8, 9, a or b. The application and host ids are held to the general shape only.
  EXPECT_TRUE(std::regex_match(*record.sessionInfo()->sessionId(),
                               std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}")));
  EXPECT_FALSE(record.sessionInfo()->userId());
  ASSERT_TRUE(record.xelorServerUrl());
  // rfind with start position 0 can match only at the beginning, so this is a prefix test.
  EXPECT_EQ(record.xelorServerUrl()->rfind("https://", 0), 0u);
  // Compared by address, so the record must point to the shared Silent object and not to an equal
  // copy.
  EXPECT_EQ(record.validationOptions(), &xelor::analytics::sdk::ValidationOptions::Silent);
  EXPECT_FALSE(record.settings()->usePersistentStorage());
  EXPECT_EQ(record.settings()->idleTimeout(), 300000);
  EXPECT_EQ(record.stage(), rt.stage());
  EXPECT_EQ(record.inputState()->toString(), "Mouse");
  EXPECT_EQ(record.inputState()->toInt(), 1);

  // A second record draws a new session id.
  configurator.setAnalyticParameters(*view);
  auto second = configurator.getModulesParameteres()->getAs<std::shared_ptr<xelor::XLInfo>>("xelorAnalytic");
  EXPECT_NE((*second)->sessionInfo()->sessionId(), record.sessionInfo()->sessionId());
  EXPECT_EQ((*second)->xelorServerUrl(), loopback) << "the override, under the same rule";
}

TEST(ApplicationConfigurator, SessionIdComesFromTheGuidHelper) {
  test::TestRuntime rt;
  auto view = std::make_shared<app::AndroidApplicationView>(300, 300);
  view->initialize(rt.stage());
  app::AndroidApplicationConfigurator configurator;
  // Feeding the bytes 0 to 15 makes the id predictable. Two bytes change on the way: byte 6 goes
  // from 06 to 46 for the version and byte 8 from 08 to 88 for the variant, giving the groups 4607
  // and 8809.
  platform::Guid::ScopedSource source([](std::span<std::uint8_t> bytes) {
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i);
  });
  configurator.setAnalyticParameters(*view);
  auto info = configurator.getModulesParameteres()->getAs<std::shared_ptr<xelor::XLInfo>>("xelorAnalytic");
  ASSERT_TRUE(info && *info);
  EXPECT_EQ((*info)->sessionInfo()->sessionId(), "00010203-0405-4607-8809-0a0b0c0d0e0f");
}

TEST(AndroidApplicationConfigurator, HandsTheTextureSetToTheGameplayConstants) {
  // setStage changes the texture set for the whole process, so this guard stands before the first
  // change.
  const test::ScopedTextureSet restored(1);
  const auto settings = setting::GameSettings::fromXmlText(
      "<settings><BombChargerScore>100</BombChargerScore><SecondsForLevel>90</SecondsForLevel>"
      "<TileHitRadius>24</TileHitRadius><BackgroundsForLevels>1</BackgroundsForLevels></settings>");
  // The width stays at 1080, so the height alone decides. Going from set 2 down to set 1 shows
  // that each setStage overwrites what the previous one left behind.
  for (auto [height, set] : {std::pair{1920, 2}, std::pair{1280, 1}}) {
    auto stage = std::make_shared<platform::NativeStage>();
    stage->setSize(1080, height);
    app::AndroidApplicationConfigurator configurator;
    configurator.setStage(stage);
    EXPECT_EQ(setting::AssetsHelper::resolutionIndex(), set);
    EXPECT_EQ(game::TileConstants::texturesSetIndex(), set);
    EXPECT_EQ(setting::GameConstants::SCREEN_WIDTH(), 682 * set);
    EXPECT_EQ(setting::GameConstants::SCREEN_HEIGHT(), 1024 * set);
    // Settings read before the stage came follow the set too: the hit radius is never 0.
    EXPECT_EQ(settings.tileHitRadius(), 24 * set);
  }
}
