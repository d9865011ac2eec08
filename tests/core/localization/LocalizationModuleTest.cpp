/*
 * Tests localization as a module: inside a real chain with the assets and event bus modules, and
 * alone with `initialize` called by hand. The chain tests listen for the context's final event and
 * check that start-up ends whether or not en-US could be loaded, with a failure showing only in
 * the list of modules with errors. The tests without a chain check which parameters are required
 * and when the manager can be obtained. All start from the same parameters, whose locale en-EN has
 * no file in these tests, so a load needs a second round.
 */
#include <gtest/gtest.h>

#include "LocalizationFixture.h"
#include "core/assets/AssetsModule.h"
#include "core/eventbus/EventBusModule.h"
#include "core/localization/LocalizationModule.h"
#include "core/modules/events/ApplicationContextEvent.h"

using namespace zandle;
using core::localization::ILocalizationManager;
using core::localization::LocalizationModule;

namespace {

class LocalizationModuleTest : public test::LocalizationFixture {
 protected:
  // Builds a new dictionary on each call, so a test can remove or empty entries without affecting
  // the next case.
  static core::ParametersPtr shippedParameters() {
    auto parameters = std::make_shared<core::ParameterDictionary>();
    parameters->put(LocalizationModule::PARAM_BASE_URL, std::string("assets/"));
    parameters->put(LocalizationModule::PARAM_DEFAULT_LOCALE, std::string("en-EN"));
    parameters->put(LocalizationModule::PARAM_LOCALE, std::string("en-EN"));
    return parameters;
  }

  // The part of the shipped module chain that localisation needs, on a context of its own.
  void start() {
    chain_ = std::make_shared<core::ApplicationContext>();
    // Localization is added before the modules it needs. Registration order does not matter here,
    // because the context sorts modules by their dependencies before starting them.
    chain_->addModule(std::make_shared<LocalizationModule>());
    chain_->addModule(std::make_shared<core::assets::AssetsModule>());
    chain_->addModule(std::make_shared<core::eventbus::EventBusModule>());
    // Must come before `initialize`: the final event is not repeated for listeners that are added
    // later.
    record(*chain_, {core::modules::ApplicationContextEvent::EVENT_CONTEXT_INITIALIZED});
    chain_->initialize(shippedParameters());
  }

  std::shared_ptr<core::ApplicationContext> chain_;
};

TEST_F(LocalizationModuleTest, TheShippedSetUpCompletesAfterOneFailedRound) {
  writeLocale("en-US", localeFile("<text key=\"intro_play\">Play</text>"));
  write("assets/data/locale/fallbacks.xml", "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<fallbacks/>\n");
  start();
  // The localization module reports only when its files are done, so the chain is still waiting
  // when `initialize` returns.
  EXPECT_TRUE(events_.empty()) << "localisation reports on a later turn";
  turns(30);
  EXPECT_EQ(events_, std::vector<std::string>{"event.appContext.initialized"});
  EXPECT_TRUE(chain_->getModulesInitializedWithErrors().empty());
  // The one failed round is that of en-EN. The move to en-US is not an error, so the module counts
  // as initialized normally.
  EXPECT_EQ(countLines("4: Log :  Can't find locale file"), 1);
  const bool reported = std::any_of(lines_.begin(), lines_.end(), [](const std::string& line) {
    return line.rfind("Module LocalizationModule initialized. Time", 0) == 0;
  });
  EXPECT_TRUE(reported);
  const auto texts = chain_->getRealization<ILocalizationManager>();
  ASSERT_TRUE(texts);
  EXPECT_EQ(texts->currentLanguage(), "en-US");
  EXPECT_EQ(texts->getString("intro_play"), "Play");
}

TEST_F(LocalizationModuleTest, WithoutEnUsStartUpGoesOnAndNamesTheModule) {
  start();
  turns(30);
  EXPECT_EQ(events_, std::vector<std::string>{"event.appContext.initialized"});
  const auto failed = chain_->getModulesInitializedWithErrors();
  ASSERT_EQ(failed.size(), 1u);
  EXPECT_EQ(failed[0]->getModuleInfo()->getName(), "LocalizationModule");
  const auto texts = chain_->getRealization<ILocalizationManager>();
  ASSERT_TRUE(texts);
  // The manager stays available after the failed load and counts as initialized; before a load
  // ends, the same call would throw.
  EXPECT_EQ(texts->getString("intro_play"), std::nullopt) << "no text, and no throw";
  chain_->destroy();
}

TEST_F(LocalizationModuleTest, TheModuleRefusesAMissingFolderOrLocaleBeforeMakingTheManager) {
  // Each parameter is tried both absent and empty, since the two take different paths through the
  // dictionary but must be refused alike. A null `removed` or an empty `emptied` means that this
  // change is not made.
  struct Case {
    const char* removed;
    std::string emptied;
    const char* message;
  };
  const Case cases[] = {
      {LocalizationModule::PARAM_BASE_URL, "", "There is not default app location defined!"},
      {nullptr, LocalizationModule::PARAM_BASE_URL, "There is not default app location defined!"},
      {LocalizationModule::PARAM_LOCALE, "", "There are not supported locales defined!"},
      {nullptr, LocalizationModule::PARAM_LOCALE, "There are not supported locales defined!"},
  };
  for (const auto& c : cases) {
    auto parameters = shippedParameters();
    if (c.removed) parameters->remove(c.removed);
    if (!c.emptied.empty()) parameters->put(c.emptied, std::string());
    auto module = std::make_shared<LocalizationModule>();
    try {
      module->initialize(context_.get(), parameters);
      ADD_FAILURE() << c.message;
    } catch (const std::runtime_error& error) {
      EXPECT_STREQ(error.what(), c.message);
    }
    // The checks come before the manager is created, so a refused module has nothing to offer and
    // no load is under way.
    EXPECT_FALSE(module->getRealization(LocalizationModule::INTERFACE_ILOCALIZATION_MANAGER));
  }
}

TEST_F(LocalizationModuleTest, OffersTheManagerUnderItsInterfaceOnly) {
  writeLocale("en-US", localeFile(""));
  auto module = std::make_shared<LocalizationModule>();
  EXPECT_EQ(module->getInterfaces(), std::vector<std::string>{ILocalizationManager::QUALIFIED_NAME});
  module->initialize(context_.get(), shippedParameters());
  // The manager can be had as soon as `initialize` returns, though its texts have not loaded yet.
  EXPECT_TRUE(module->getRealization(ILocalizationManager::QUALIFIED_NAME));
  EXPECT_FALSE(module->getRealization("zandle.core.assets.fileManager.IFileManager"));
  module->destroy();
  EXPECT_FALSE(module->getRealization(ILocalizationManager::QUALIFIED_NAME));
  // `destroy` came while the load was under way. These turns run whatever was still queued, which
  // must do no harm after the manager is gone.
  turns(30);
}

}  // namespace
