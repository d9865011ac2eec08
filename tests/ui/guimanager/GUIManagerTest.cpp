#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/IApplicationContext.h"
#include "core/eventbus/EventBusProxy.h"
#include "core/eventbus/Subscriptions.h"
#include "display/Sprite.h"
#include "game/gameplay/event/GameplayEvents.h"
#include "support/FakeGameStore.h"
#include "support/GameplayEventRecorder.h"
#include "support/ScopedTextureSet.h"
#include "ui/guimanager/GUIManager.h"
#include "ui/guimanager/GuiEvent.h"

namespace zandle::ui {
namespace {

class Context : public core::IApplicationContext {
 public:
  void initialize(core::ParametersPtr) override {}
  bool isInitialized() const override { return true; }
  void destroy() override {}
  std::shared_ptr<core::IModule> getModule(const std::string&) const override { return nullptr; }
  void addModule(std::shared_ptr<core::IModule>) override {}
  void reinitModule(std::shared_ptr<core::IModule>) override {}
  void setRealizationProvider(std::shared_ptr<core::IRealizationProvider>) override {}
  std::shared_ptr<core::IService> getRealizationByName(const std::string& name) const override {
    if (name == core::eventbus::ITovEventBus::QUALIFIED_NAME) return bus;
    if (name == core::storage::IStorageManager::QUALIFIED_NAME) return store;
    return nullptr;
  }
  std::shared_ptr<core::IModule> getModuleForName(const std::string&) const override { return nullptr; }
  core::ParametersPtr getInitParameters() const override { return nullptr; }
  std::vector<std::shared_ptr<core::IModule>> getModulesInitializedWithErrors() const override { return {}; }

  std::shared_ptr<core::eventbus::ITovEventBus> bus = std::make_shared<core::eventbus::EventBusProxy>(nullptr, nullptr);
  std::shared_ptr<test::FakeGameStore> store = std::make_shared<test::FakeGameStore>();
};

class GUIManagerTest : public ::testing::Test {
 protected:
  GUIManagerTest() {
    subscriptions.onScene(
        GuiEvent::GUI_GAMEPANEL_ROOT_CREATED, log,
        [](std::vector<std::string>& l, platform::Event& e) {
          const auto root = std::any_cast<std::shared_ptr<display::Sprite>>(e.data());
          l.push_back("root " + std::to_string(static_cast<int>(root->x())) + "," +
                      std::to_string(static_cast<int>(root->y())));
        },
        GuiEvent::TOPIC);
    subscriptions.onScene(
        GuiEvent::GUI_GAMEPANEL_SHOW, log, [](std::vector<std::string>& l) { l.push_back("show"); }, GuiEvent::TOPIC);
    subscriptions.listen<game::LoadUnfinishedSessionState>(log,
                                                           [](std::vector<std::string>& l) { l.push_back("load"); });
  }

  test::ScopedTextureSet textureSet{2};
  std::shared_ptr<Context> context = std::make_shared<Context>();
  std::shared_ptr<display::Sprite> sceneRoot = std::make_shared<display::Sprite>();
  std::shared_ptr<std::vector<std::string>> log = std::make_shared<std::vector<std::string>>();
  core::eventbus::Subscriptions subscriptions{context->bus};
};

TEST_F(GUIManagerTest, PutsTheBoardRootOnTheDisplayRootAndAnnouncesItWhileMade) {
  auto flow = GUIManager::create(context, sceneRoot, nullptr);
  EXPECT_EQ(*log, std::vector<std::string>{"root 34,380"});
  ASSERT_EQ(sceneRoot->numChildren(), 1u);
  EXPECT_TRUE(flow->isInGameplayState());
}

TEST_F(GUIManagerTest, AfterTheStartItResumesAStoredGameOnOfferThenShowsTheGame) {
  for (const bool offered : {false, true}) {
    log->clear();
    context->store->values["gameplayController.hasUnfinishedSession"] = offered;
    auto flow = GUIManager::create(context, sceneRoot, nullptr);
    flow->gameStarted();
    EXPECT_EQ(*log, offered ? (std::vector<std::string>{"root 34,380", "load", "show"})
                            : (std::vector<std::string>{"root 34,380", "show"}));
  }
}

}  // namespace
}  // namespace zandle::ui
