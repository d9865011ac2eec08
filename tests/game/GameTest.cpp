/*
 * Builds a whole Game on fake services and checks how it starts, pauses, steps and fails. The
 * fixture fills a fake context with the event bus, the store, a settings file and a screen
 * resolver, then passes it to the game in a parameter dictionary with the scene root and two
 * factories. Game looks its services up while it is being constructed, so a test changes the
 * context before that point. After construction the tests call start(), then pause, resume or step
 * the game, and end with destroy().
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "core/IApplicationContext.h"
#include "core/app/Application.h"
#include "core/app/IScreenResolutionResolver.h"
#include "core/assets/fileManager/FileBinary.h"
#include "core/assets/fileManager/FileInfo.h"
#include "core/assets/fileManager/IFileManager.h"
#include "game/Game.h"
#include "game/gameplay/controller/support/ControllerFixture.h"
#include "setting/TextureSet.h"

namespace zandle::game::testing {
namespace {

using core::eventbus::send;

// The settings file, as the preloader leaves it in the file manager.
class SettingsFiles : public core::assets::IFileManager {
 public:
  // The one file held is keyed by the same path it carries. TileHitRadius is 24 here, and the
  // start test expects that number multiplied by the texture set's index.
  SettingsFiles() {
    auto file = std::make_shared<core::assets::FileBinary>(
        std::make_shared<core::assets::FileInfo>("assets/config/settings.xml"));
    file->setInternalContent(
        std::string("<settings><BombChargerScore>100</BombChargerScore><SecondsForLevel>90</SecondsForLevel>"
                    "<TileHitRadius>24</TileHitRadius><BackgroundsForLevels>1</BackgroundsForLevels></settings>"));
    files_["assets/config/settings.xml"] = file;
  }
  void initialize() override {}
  void destroy() override {}
  const std::string& rootPath() const override { return root_; }
  void rootPath(const std::string&) override {}
  core::assets::IFilePtr createFileFromFileInfo(core::assets::IFileInfoPtr, bool, bool) override { return nullptr; }
  std::shared_ptr<core::assets::FileList> createFilesFromFileInfoList(std::vector<core::assets::IFileInfoPtr>,
                                                                      bool) override {
    return nullptr;
  }
  bool isLoadedFile(const std::string& name) const override { return files_.count(name) > 0; }
  core::assets::IFilePtr getFile(const std::string& name) const override {
    auto found = files_.find(name);
    // A name that is not in the map gives null, as a file that was not loaded.
    return found == files_.end() ? nullptr : found->second;
  }
  core::assets::IFileInfoPtr createFileInfo(const std::string&) override { return nullptr; }
  bool removeFile(const std::string&) override { return false; }

 private:
  std::string root_;
  std::map<std::string, core::assets::IFilePtr> files_;
};

// Scales of 1 and margins of 0 keep the layout neutral, so the texture index is the one value here
// that can show up in a result.
class Resolver : public core::app::IScreenResolutionResolver {
 public:
  void setStage(std::shared_ptr<platform::NativeStage>) override {}
  std::shared_ptr<platform::NativeStage> getStage() const override { return nullptr; }
  int getAssetsSubFolderIndexForTextures() const override { return index; }
  double getTextureScaleX() const override { return 1; }
  double getTextureScaleY() const override { return 1; }
  double getTextureReverseScaleX() const override { return 1; }
  double getTextureReverseScaleY() const override { return 1; }
  double getHorizontalMarginSize() const override { return 0; }
  double getVerticalMarginSize() const override { return 0; }
  int getBaseGameViewWidth() const override { return 682; }
  int getBaseGameViewHeight() const override { return 1024; }
  // Differs from the 1 that the fixture's destructor restores, so a start that fails to apply it
  // is noticed.
  int index = 2;
};

// Serves lookups by qualified name from a public map. A missing entry gives null, so a test takes
// a service away by erasing its key.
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
    auto found = services.find(name);
    return found == services.end() ? nullptr : found->second;
  }
  std::shared_ptr<core::IModule> getModuleForName(const std::string&) const override { return nullptr; }
  core::ParametersPtr getInitParameters() const override { return nullptr; }
  std::vector<std::shared_ptr<core::IModule>> getModulesInitializedWithErrors() const override { return {}; }

  std::map<std::string, std::shared_ptr<core::IService>> services;
};

// A screen flow whose state the test sets.
class Flow : public IScreenFlow {
 public:
  bool isInGameplayState() const override { return gameplay; }
  bool gameplay = true;
};

class GameTest : public ::testing::Test, public ControllerFixture {
 protected:
  // Every service is registered under its interface's QUALIFIED_NAME, the key by which it is later
  // asked for.
  GameTest() {
    context->services[core::eventbus::ITovEventBus::QUALIFIED_NAME] = bus;
    context->services[core::storage::IStorageManager::QUALIFIED_NAME] = store;
    context->services[core::assets::IFileManager::QUALIFIED_NAME] = std::make_shared<SettingsFiles>();
    context->services[core::app::IScreenResolutionResolver::QUALIFIED_NAME] = resolver;
    parameters.put(core::app::Application::GAME_PARAM_APPCONTEXT, std::shared_ptr<core::IApplicationContext>(context));
    parameters.put(core::app::Application::GAME_PARAM_SCENE_ROOT, root);
    parameters.put(Game::PARAM_GAMEPLAY_PARTS, std::shared_ptr<IGameplayPartsFactory>(parts));
    parameters.put(Game::PARAM_SCREEN_FLOW_FACTORY,
                   ScreenFlowFactory([this](const auto&, const auto&, const auto&) -> std::shared_ptr<IScreenFlow> {
                     ui::GuiEvent event(ui::GuiEvent::GUI_GAMEPANEL_ROOT_CREATED, false, root);
                     bus->dispatchSceneEvent(event, ui::GuiEvent::TOPIC);
                     return flow;
                   }));
  }
  // The texture set's index is static state, so the 2 set by start() would otherwise carry over
  // into later tests of the same process.
  ~GameTest() override { setting::TextureSet::setIndex(1); }

  std::shared_ptr<Context> context = std::make_shared<Context>();
  std::shared_ptr<Resolver> resolver = std::make_shared<Resolver>();
  std::shared_ptr<Flow> flow = std::make_shared<Flow>();
  util::Dictionary parameters;
};

TEST_F(GameTest, StartSetsTheTextureSetBeforeTheDeal) {
  Game game(parameters);
  ASSERT_NE(game.controller(), nullptr);
  // Stays 0 if no score is announced during start(), so the check for 48 also proves that the
  // event came.
  int radiusAtDeal = 0;
  core::eventbus::Subscriptions watch(bus);
  auto owner = std::make_shared<int>(0);
  // The radius is read inside the score event, not after start(), because the order is what
  // matters: 24 from the settings times index 2 is 48 only if the texture set is already applied.
  watch.listen<GameScoreChanged>(owner, [&](int&, int) { radiusAtDeal = game.settings()->tileHitRadius(); });
  game.start();
  EXPECT_EQ(setting::TextureSet::index(), 2);
  EXPECT_EQ(radiusAtDeal, 48);
  EXPECT_EQ(game.controller()->levelNum(), 1);
  EXPECT_EQ(game.controller()->viewsRoot(), root);
  game.destroy();
}

// Game is paused in both cases, but it passes the pause on to the controller and board, with one
// GameplayPaused event, only while the flow reports gameplay. Resuming mirrors this: no
// GameplayResumed is sent for a controller that was never paused.
TEST_F(GameTest, DeactivationPausesTheControllerOnlyInTheGameplayState) {
  for (const bool gameplay : {true, false}) {
    SCOPED_TRACE(gameplay);
    flow->gameplay = gameplay;
    Game game(parameters);
    game.start();
    // Drops what start() sent, so the counts below cover only pause() and resume().
    events.sent.clear();
    game.pause();
    EXPECT_TRUE(game.isPaused());
    EXPECT_EQ(game.controller()->isPaused(), gameplay);
    EXPECT_EQ(game.controller()->board()->paused(), gameplay);
    EXPECT_EQ(count(GameplayPaused::TYPE), gameplay ? 1 : 0);
    game.resume();
    EXPECT_FALSE(game.isPaused());
    EXPECT_FALSE(game.controller()->isPaused());
    EXPECT_EQ(count(GameplayResumed::TYPE), gameplay ? 1 : 0);
    game.destroy();
  }
}

TEST_F(GameTest, StepsReachTheBoardOnlyWhileTheControllerIsNotPaused) {
  Game game(parameters);
  game.start();
  drag({{0, 2}, {1, 2}, {2, 2}});
  // Finishing the match animation lets the tiles above the cleared cells start to fall, which is
  // the movement the rest of the test watches.
  view().completeMatchAnimation();
  game.pause();
  // The controller is stepped directly, past Game, so that its own pause check is what holds the
  // tiles still.
  for (int i = 0; i < 200; ++i) game.controller()->updateLogic(STEP_MS);
  EXPECT_TRUE(parts->motion->isMovementInProgress());
  game.resume();
  // The limit of 200 steps makes a fall that never ends fail the check below instead of hanging
  // the test.
  for (int i = 0; i < 200 && parts->motion->isMovementInProgress(); ++i) game.updateLogic(STEP_MS);
  EXPECT_FALSE(parts->motion->isMovementInProgress());
  game.destroy();
}

// Without the file manager the constructor reports one fault naming settings.xml and leaves both
// controller and screen flow null.
TEST_F(GameTest, WithoutItsSettingsTheGameDoesNotStart) {
  context->services.erase(core::assets::IFileManager::QUALIFIED_NAME);
  Game game(parameters);
  EXPECT_EQ(game.controller(), nullptr);
  EXPECT_EQ(game.screenFlow(), nullptr);
  ASSERT_EQ(faults.size(), 1u);
  EXPECT_NE(faults[0].find("settings.xml"), std::string::npos);
  // No check follows these two calls: they pass by returning, although there is no controller to
  // act on.
  game.start();
  game.updateLogic(STEP_MS);
}

}  // namespace
}  // namespace zandle::game::testing
