/*
 * Starts an analytics module on a temporary storage folder and checks what it leaves behind: the
 * event it reports, the interfaces it offers and the user id it puts into the parameters and the
 * store. Started bundles a module with its parameters and the last reported event, and
 * startWithRecord fills in the start record and the folder before starting it. The analytics
 * client behind the module is shared by the whole process, so one test's client is visible to the
 * next until it is released.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/analytic/AnalyticModule.h"
#include "core/modules/events/ModuleEvent.h"
#include "platform/store/SqliteLocalStore.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"
#include "support/TestRuntime.h"
#include "util/Dictionary.h"
#include "xelor/analytics/sdk/tracking/Events.h"

namespace {

using namespace zandle;
using core::analytic::AnalyticModule;
using core::modules::ModuleEvent;
using xelor::analytics::sdk::SessionInfo;

// One module start with its report.
struct Started {
  std::shared_ptr<AnalyticModule> module = std::make_shared<AnalyticModule>();
  core::ParametersPtr parameters = std::make_shared<core::ParameterDictionary>();
  std::string report;

  void start() {
    // Both outcomes go through one listener that keeps the event type, so an empty report means
    // that neither event came. The listeners must be added before initialize, because the tests
    // read the report as soon as start returns.
    auto listener = platform::makeListener([this](platform::Event& event) { report = event.type(); });
    module->addEventListener(ModuleEvent::EVENT_MODULE_INITIALIZED, listener);
    module->addEventListener(ModuleEvent::EVENT_MODULE_INITIALIZED_WITH_ERRORS, listener);
    module->initialize(nullptr, parameters);
  }
};

class Module : public ::testing::Test {
 protected:
  // Several tests leave their module undestroyed. Without this release the client would still be
  // running in the next test, whose module would then report errors as a second module does.
  void TearDown() override { xelor::analytics::sdk::Events::release(); }

  Started startWithRecord(const std::string& folder) {
    Started started;
    auto settings = xelor::analytics::sdk::Settings::Default();
    settings->setUsePersistentStorage(false);
    started.parameters->put(
        AnalyticModule::XELOR_ANALYTIC,
        std::make_shared<xelor::XLInfo>(std::make_shared<SessionInfo>("v 1.0.0.0", "app", "host", "s"),
                                        "http://127.0.0.1:1/", nullptr, settings));
    started.parameters->put(AnalyticModule::STORAGE_PATH, folder);
    started.start();
    return started;
  }

  test::TestRuntime runtime_;
  test::TempFolder folder_;
};

TEST_F(Module, OffersTheManagerAndWritesTheStoredUserId) {
  // Declared outside the block so that the id outlives the first module and can be compared with
  // the store and with a second start.
  std::string userId;
  {
    Started started = startWithRecord(folder_.str());
    EXPECT_EQ(started.report, ModuleEvent::EVENT_MODULE_INITIALIZED);
    EXPECT_EQ(started.module->getModuleInfo()->getName(), "AnalyticModule");
    EXPECT_EQ(started.module->getModuleInfo()->getVersion(), "1.0.3");
    EXPECT_TRUE(started.module->getModuleInfo()->getDependencies().empty());
    EXPECT_NE(started.module->getRealization(xelor::IAnalyticManager::QUALIFIED_NAME), nullptr);
    EXPECT_EQ(started.module->getRealization("zandle.core.storage.IStorageManager"), nullptr);
    // A missing id becomes an empty string, so the length check below fails instead of an empty
    // optional being read.
    userId = started.parameters->getAs<std::string>(AnalyticModule::XELOR_ANALYTIC_USER_ID).value_or("");
    EXPECT_EQ(userId.size(), 36u);
    started.module->destroy();
    EXPECT_FALSE(xelor::analytics::sdk::Events::isInitialized()) << "destroy ends the client";
  }
  // Opened directly, after destroy, to show that the id reached the disk and not just the
  // parameters.
  platform::store::SqliteLocalStore stored("AnalyticsEvents", folder_.str());
  ASSERT_TRUE(stored.getValue("UserId"));
  EXPECT_EQ(stored.getValue("UserId")->get<std::string>(), userId) << "the store beside the game's store";

  // The same folder must give the same id, which proves that it is read back and not made anew.
  Started again = startWithRecord(folder_.str());
  EXPECT_EQ(again.parameters->getAs<std::string>(AnalyticModule::XELOR_ANALYTIC_USER_ID), userId);
}

TEST_F(Module, WithoutAStartRecordItReportsErrorsAndOffersNothing) {
  Started started;
  started.start();
  EXPECT_EQ(started.report, ModuleEvent::EVENT_MODULE_INITIALIZED_WITH_ERRORS);
  EXPECT_EQ(started.module->getRealization(xelor::IAnalyticManager::QUALIFIED_NAME), nullptr);
  EXPECT_FALSE(started.parameters->has(AnalyticModule::XELOR_ANALYTIC_USER_ID));
}

TEST_F(Module, AStoreThatCannotBeOpenedStillLetsTheGameStart) {
  // A regular file stands where a folder is needed, so no store can be created beneath it.
  const auto blocked = folder_.path() / "file";
  test::TempFolder::write(blocked, "not a folder");
  test::LogCapture log;
  Started started = startWithRecord((blocked / "under").string());
  EXPECT_EQ(started.report, ModuleEvent::EVENT_MODULE_INITIALIZED);
  EXPECT_NE(started.module->getRealization(xelor::IAnalyticManager::QUALIFIED_NAME), nullptr);
  EXPECT_EQ(started.parameters->getAs<std::string>(AnalyticModule::XELOR_ANALYTIC_USER_ID).value_or("").size(), 36u);
  std::size_t warnings = 0;
  // The comparison binds tighter than the addition, so each line holding the text adds one.
  for (const auto& line : log.messages()) warnings += line.find("Warning!") != std::string::npos;
  EXPECT_EQ(warnings, 1u);
}

TEST_F(Module, ASecondModuleInTheSameRunReportsErrorsWhileTheFirstRuns) {
  Started first = startWithRecord(folder_.str());
  // The first module is still alive here and has not been destroyed, which is what makes this
  // start fail.
  Started second = startWithRecord(folder_.str());
  EXPECT_EQ(second.report, ModuleEvent::EVENT_MODULE_INITIALIZED_WITH_ERRORS);
  EXPECT_EQ(second.module->getRealization(xelor::IAnalyticManager::QUALIFIED_NAME), nullptr);
  EXPECT_NE(first.module->getRealization(xelor::IAnalyticManager::QUALIFIED_NAME), nullptr);
}

}  // namespace
