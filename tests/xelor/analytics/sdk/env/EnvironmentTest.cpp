/*
 * Checks the environment that supplies ids, counters and device facts to analytics messages.
 * Session values come from the session record, device facts from the device object at each read,
 * and the user and device ids from a store on disk that is filled when an id is missing or
 * unusable. The fixture gives each test its own temporary folder, so environments made within one
 * test share stored ids. Further tests cover a store that cannot be opened, game play contexts,
 * and the real device information.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <regex>
#include <string>

#include "platform/RuntimeDeviceInfo.h"
#include "platform/store/SqliteLocalStore.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"
#include "support/TestRuntime.h"
#include "xelor/analytics/sdk/ClientFixture.h"
#include "xelor/analytics/sdk/env/RuntimeEnvironment.h"

namespace {

using namespace zandle::xelor::analytics::sdk;
using zandle::test::FakeDevice;

// A version 4 GUID in lower case: the third group starts with 4 and the fourth with 8, 9, a or b.
const std::regex GUID("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");

// Without an argument the record has no user id, so the environment falls back to the stored one.
std::shared_ptr<SessionInfo> session(std::optional<std::string> userId = std::nullopt) {
  return std::make_shared<SessionInfo>("v 1.0.0.0", "app", "host", "session-1", std::move(userId));
}

class Environment : public ::testing::Test {
 protected:
  // Each call builds a new file system object over the same folder, so ids can be shared between
  // environments only through what the store holds.
  std::shared_ptr<RuntimeFileSystem> store() {
    return std::make_shared<RuntimeFileSystem>("AnalyticsEvents", RuntimeFileSystem::registryOpener(folder_.str()));
  }
  std::shared_ptr<RuntimeEnvironment> make(std::shared_ptr<SessionInfo> info = session()) {
    return std::make_shared<RuntimeEnvironment>(info, store(), InputState::Mouse(), device_);
  }

  zandle::test::TestRuntime runtime_;
  zandle::test::TempFolder folder_;
  // Shared with the environments made here, so a change in a test is visible to them at once.
  std::shared_ptr<FakeDevice> device_ = std::make_shared<FakeDevice>();
};

TEST_F(Environment, StartsWithTheRecordsIdsAndFreshCounters) {
  const auto environment = make();
  EXPECT_EQ(environment->SDK(), "Runtime.Analytics.SDK v.1.4.33.0");
  EXPECT_EQ(environment->sessionId(), "session-1");
  EXPECT_EQ(environment->appId(), "app");
  EXPECT_EQ(environment->hostId(), "host");
  EXPECT_EQ(environment->appVersion(), "v 1.0.0.0");
  EXPECT_EQ(environment->stepNumber(), 0);
  EXPECT_EQ(environment->eventNumber(), 0);
  EXPECT_FALSE(environment->isOffline());
  EXPECT_FALSE(environment->silentMode());
  EXPECT_EQ(&environment->windowState(), &WindowState::Undefined);
  EXPECT_EQ(&environment->screenOrientation(), &ScreenOrientation::None);
  EXPECT_EQ(environment->inputState()->toString(), "Mouse");
  // Before any game play the id is an empty text; only clearing a context makes it nullopt.
  EXPECT_EQ(environment->gamePlayId(), std::optional<std::string>(""));
  // Put together from the device's player type and player version.
  EXPECT_EQ(environment->player(), "SDL version=2.26.5");

  // This record carries no session id, so the environment has to draw one itself.
  const auto drawn = make(std::make_shared<SessionInfo>("v", "a", "h", std::nullopt));
  EXPECT_TRUE(std::regex_match(drawn->sessionId(), GUID));
  EXPECT_NE(drawn->appInstanceId(), environment->appInstanceId()) << "one instance id per run";
}

TEST_F(Environment, UserIdIsTheDigestOfTheRecordsIdOrTheStoredGuid) {
  // The digest is grouped like a GUID but written in upper case, so it cannot be taken for a drawn
  // id, which GUID would match.
  EXPECT_EQ(make(session("abc"))->userId(), "90015098-3CD2-4FB0-D696-3F7D28E17F72");
  std::string userId, deviceId;
  {
    const auto first = make(session(""));
    userId = first->userId();
    deviceId = first->deviceId();
    EXPECT_TRUE(std::regex_match(userId, GUID)) << userId;
    EXPECT_TRUE(std::regex_match(deviceId, GUID)) << deviceId;
    EXPECT_NE(userId, deviceId);
    EXPECT_EQ(make(session())->userId(), userId) << "none and \"\" both take the stored id";
  }
  // Everything released: the next environment reads the ids back from the file.
  const auto second = make(session());
  EXPECT_EQ(second->userId(), userId);
  EXPECT_EQ(second->deviceId(), deviceId);
  // A user id in the record replaces only the user id; the device id still comes from the store.
  EXPECT_EQ(make(session("abc"))->deviceId(), deviceId);
}

TEST_F(Environment, IdsAreWrittenToTheDeviceAtOnce) {
  const auto environment = make();
  // Another connection to the file sees them while this run still holds its store.
  auto reader = std::make_unique<zandle::platform::store::SqliteLocalStore>("AnalyticsEvents", folder_.str());
  ASSERT_TRUE(reader->getValue("UserId"));
  EXPECT_EQ(reader->getValue("UserId")->get<std::string>(), environment->userId());
  EXPECT_EQ(reader->getValue("DeviceId")->get<std::string>(), environment->deviceId());
}

TEST_F(Environment, AStoredIdThatIsNotAnIdTextIsReplaced) {
  {
    auto fileSystem = store();
    // One value of the wrong type and one empty text: both count as missing, and neither may end
    // up in a message.
    fileSystem->saveData("UserId", 42);
    fileSystem->saveData("DeviceId", "");
  }
  const auto environment = make();
  EXPECT_TRUE(std::regex_match(environment->userId(), GUID));
  EXPECT_TRUE(std::regex_match(environment->deviceId(), GUID));
  // A second environment gets the same id, so the replacement was saved and not just used in
  // memory.
  EXPECT_EQ(make()->userId(), environment->userId());
}

TEST_F(Environment, AStoreThatCannotBeOpenedGivesIdsInMemoryAndOneWarning) {
  const auto blocked = folder_.path() / "file";
  zandle::test::TempFolder::write(blocked, "not a folder");
  zandle::test::LogCapture log;
  auto fileSystem = std::make_shared<RuntimeFileSystem>(
      "AnalyticsEvents", RuntimeFileSystem::registryOpener((blocked / "under").string()));
  RuntimeEnvironment environment(session(), fileSystem, InputState::Mouse(), device_);
  EXPECT_TRUE(std::regex_match(environment.userId(), GUID));
  EXPECT_TRUE(std::regex_match(environment.deviceId(), GUID));
  std::size_t warnings = 0;
  // The comparison adds 1 for each line with the marker. Two ids are needed but only one warning
  // may appear.
  for (const auto& line : log.messages()) warnings += line.find("Warning!") != std::string::npos;
  EXPECT_EQ(warnings, 1u);
  EXPECT_EQ(zandle::test::TempFolder::read(blocked), "not a folder");
}

TEST_F(Environment, GamePlayContextsStayAfterTheirClear) {
  const auto environment = make();
  EXPECT_EQ(environment->getGamePlayContext(), nullptr) << "\"\" is an ordinary id that no context has";
  auto first = std::make_shared<GamePlayContext>("g1", "classic");
  environment->setGamePlayContext(first);
  EXPECT_EQ(environment->gamePlayId(), std::optional<std::string>("g1"));
  EXPECT_EQ(environment->getGamePlayContext(), first);
  environment->clearGamePlayContext(std::string("other"));
  EXPECT_EQ(environment->gamePlayId(), std::optional<std::string>("g1")) << "only the current one is cleared";
  environment->clearGamePlayContext(std::string("g1"));
  // After the clear there is no current id, so a lookup without an argument finds nothing, while a
  // lookup by "g1" still returns the context. Late events of a finished game can thus still find
  // their data.
  EXPECT_EQ(environment->gamePlayId(), std::nullopt);
  EXPECT_EQ(environment->getGamePlayContext(), nullptr);
  EXPECT_EQ(environment->getGamePlayContext(std::string("g1")), first);
  EXPECT_EQ(environment->getGamePlayContext(std::string("")), nullptr);
  auto replaced = std::make_shared<GamePlayContext>("g1");
  environment->setGamePlayContext(replaced);
  // Setting a context with a known id replaces the older one under that id.
  EXPECT_EQ(environment->getGamePlayContext(std::string("g1")), replaced);
}

TEST_F(Environment, DevicePropertiesAreReadAtEachAccess) {
  const auto environment = make();
  EXPECT_EQ(environment->screenResolution(), "682x1024");
  device_->resolution = "1080x1920";
  EXPECT_EQ(environment->screenResolution(), "1080x1920");
  EXPECT_EQ(environment->os(), "Linux 6.1.0-test");
  EXPECT_EQ(environment->language(), "en");
}

TEST(RuntimeDeviceInfo, DescribesThisMachineAndTheStage) {
  zandle::test::TestRuntime runtime(682, 1024);
  // Differs from the stage size of 682x1024, so the next check shows that the full-screen size is
  // the one reported.
  runtime.stage()->setFullScreenSize(1080, 1920);
  zandle::platform::RuntimeDeviceInfo device;
  EXPECT_EQ(device.screenResolution(), "1080x1920");
  // rfind with position 0 tests for a prefix. "Linux " has 6 characters, so the size check below
  // requires some text after it.
  EXPECT_EQ(device.os().rfind("Linux ", 0), 0u);
  EXPECT_GT(device.os().size(), 6u);
  EXPECT_FALSE(device.playerVersion().empty());
  // The language is what stands before the first "_", "." or "@", so "sr_RS@latin" gives "sr". The
  // locales C and POSIX name no language and give an empty text, with or without an encoding after
  // C.
  for (const auto& [locale, code] : std::vector<std::pair<std::string, std::string>>{{"en_US.UTF-8", "en"},
                                                                                     {"de_DE", "de"},
                                                                                     {"fr", "fr"},
                                                                                     {"C", ""},
                                                                                     {"POSIX", ""},
                                                                                     {"C.UTF-8", ""},
                                                                                     {"sr_RS@latin", "sr"},
                                                                                     {"", ""}})
    EXPECT_EQ(zandle::platform::RuntimeDeviceInfo::languageOf(locale), code) << locale;
}

}  // namespace
