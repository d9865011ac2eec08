/*
 * Takes the real application from its root object to a running game and checks the outcome through
 * log lines, services and the display tree. One test follows module order, the game loop and
 * closing; one, run for both texture sets, checks the game's resources at the moment preloading
 * completes; the last damages a copy of the assets and expects an error naming the file.
 * StartupFixture begins start-up in its constructor, so damage has to be done before it is built,
 * while the completion hook is set between construction and run().
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "StartupFixture.h"
#include "baker/AssetChecks.h"
#include "core/assets/fileManager/IFileManager.h"
#include "core/assets/textureManager/ITextureManager.h"
#include "core/eventbus/ITovEventBus.h"
#include "core/panels/PanelManager.h"
#include "game/Game.h"
#include "setting/AssetsHelper.h"
#include "support/TempFolder.h"

using namespace zandle;
namespace fs = std::filesystem;

namespace {

// Keeps order and duplicates and cuts the prefix off. With "Start initialization of ", the line
// "Start initialization of EncryptionModule module. Version=1.0.0" gives "EncryptionModule module.
// Version=1.0.0".
std::vector<std::string> linesStartingWith(const std::vector<std::string>& lines, const std::string& prefix) {
  std::vector<std::string> found;
  for (const auto& line : lines)
    if (line.rfind(prefix, 0) == 0) found.push_back(line.substr(prefix.size()));
  return found;
}

// Whether the lines hold each of the wanted beginnings, in this order.
::testing::AssertionResult inOrder(const std::vector<std::string>& lines, const std::vector<std::string>& wanted) {
  // The search resumes where the last match ended, so unrelated lines may lie between the wanted
  // ones.
  auto at = lines.begin();
  for (const auto& prefix : wanted) {
    at = std::find_if(at, lines.end(), [&](const std::string& line) { return line.rfind(prefix, 0) == 0; });
    if (at == lines.end()) return ::testing::AssertionFailure() << "missing, or out of order: " << prefix;
    // Stepping past the match stops one line from satisfying two entries; the preloading test
    // lists "progress,1,time," twice and needs two such lines.
    ++at;
  }
  return ::testing::AssertionSuccess();
}

}  // namespace

// The real root object on a headless runtime: the twelve modules in their solved order, localisation
// completing on a later turn, then preloading, and the game started and driven by the loop.
TEST(Startup, RunsFromTheRootObjectToTheRunningGame) {
  app::test::StartupFixture start(682, 1024, ZANDLE_TEST_ASSETS_DIR);
  // Bound once and read at several stages, so it relies on referring to the log's live list and
  // not to a copy.
  const auto& trace = start.log_.lines();
  auto& rt = start.rt_;
  rt.turn(16);  // the scene is created; the chain runs up to localisation
  EXPECT_EQ(trace.back(), "Start initialization of LocalizationModule module. Version=1.0.2 dev");
  // An empty result means only that no preloading error was raised. That a game exists is proved
  // by the cast further down.
  ASSERT_EQ(start.run(), std::nullopt);

  const std::vector<std::string> solved = {
      "AssetsModule module. Version=1.0.7 dev",   "EventBusModule module. Version=1.0.4",
      "PoolManagerModule module. Version=1.0.0",  "StorageModule module. Version=1.0.0 stable",
      "EncryptionModule module. Version=1.0.0",   "AnalyticModule module. Version=1.0.3",
      "AnimationModule module. Version=1.0.0",    "FSMModule module. Version=1.0.0 stable",
      "GUI MODULE module. Version=1.0.1 Dev",     "LocalizationModule module. Version=1.0.2 dev",
      "SoundManagerModule module. Version=1.0.3", "PanelManagerModule module. Version=1.0.2 stable",
  };
  // Compares the whole list, so a thirteenth module or a changed order fails as well as a missing
  // one.
  EXPECT_EQ(linesStartingWith(trace, "Start initialization of "), solved);
  // The "Module=" listing does not follow the solved order: AnimationModule heads it but is
  // initialized seventh.
  EXPECT_EQ(linesStartingWith(trace, "Module=").front(), "[object AnimationModule]  name=AnimationModule");
  const auto started = std::find(trace.begin(), trace.end(), "4: Log :  --- Game is starting now ---");
  ASSERT_NE(started, trace.end());
  // If the first line is missing, find() gives end(), which is not before started, so its absence
  // fails here too.
  EXPECT_LT(std::find(trace.begin(), trace.end(), "All modules already initialized"), started);

  auto* game = dynamic_cast<game::Game*>(start.game().get());
  ASSERT_NE(game, nullptr);
  // The game may already have stepped during run(), so only the difference counts: 30 turns of 33
  // must give exactly 30 logic steps, one per turn.
  const long before = game->logicSteps();
  rt.turns(30, 33);
  EXPECT_EQ(game->logicSteps() - before, 30);

  // The screen layers lie on the display root, in order, before the game is made.
  auto panels = std::dynamic_pointer_cast<core::panels::PanelManager>(
      core::app::Application::context()->getRealization<core::panels::IPanelManager>());
  ASSERT_NE(panels, nullptr);
  const auto root = core::app::Application::view()->sceneView();
  // Index 0 holds the background and 1 to 6 the layers, hence at least seven. The assertion also
  // protects the getChildAt() calls below.
  ASSERT_GE(root->numChildren(), 7u);
  // The game's background lies below them.
  for (int layer = 1; layer <= 6; ++layer) EXPECT_EQ(root->getChildAt(layer), panels->layerContainer(layer));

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
  // No turn is run after the quit request, so the pause has to happen within the request itself.
  EXPECT_TRUE(game->isPaused());
  // The first two events come from switching the stage off and on, and the third from the quit
  // request.
  EXPECT_EQ(appEvents,
            (std::vector<std::string>{"event.app.deactivateApp", "event.app.activateApp", "event.app.deactivateApp"}));
}

// A stage size and the texture set that start-up is expected to choose for it.
struct StageCase {
  int width, height, textureSet;
};

class PreloadedStartup : public ::testing::TestWithParam<StageCase> {};

// Over the baked assets: when "complete" comes the game has every file it needs, then the loading
// screen goes and the game is made.
TEST_P(PreloadedStartup, GivesTheGameItsAtlasesFontsAndFilesThenRemovesTheScreen) {
  const StageCase stage = GetParam();
  app::test::StartupFixture start(stage.width, stage.height, ZANDLE_TEST_ASSETS_DIR);
  // The checks below live in a callback. Without this flag the test would pass without having made
  // them if the callback never ran.
  bool checked = false;
  // Set after the fixture has created the configurator but before run(), which is when completion
  // is reported.
  start.configurator().atComplete = [&] {
    checked = true;
    const auto context = core::app::Application::context();
    auto textures = context->getRealization<core::assets::ITextureManager>();
    auto files = context->getRealization<core::assets::IFileManager>();
    EXPECT_EQ(setting::AssetsHelper::resolutionIndex(), stage.textureSet);
    const auto& atlases = app::LoadTextureAction::atlasNames(stage.textureSet);
    EXPECT_EQ(atlases.size(), stage.textureSet == 1 ? 6u : 11u);
    for (const auto& atlas : atlases)
      EXPECT_TRUE(textures->isTextureAtlas(setting::AssetsHelper::getTexturePath(atlas + ".png"))) << atlas;
    for (const auto& name : tools::AssetChecks::requiredNames())
      EXPECT_NE(textures->getTextureInAtlas(name), nullptr) << name;
    for (const auto& face : app::LoadTextureAction::fontNames())
      EXPECT_NE(core::ui::components::textfield::TovTextField::getBitmapFont(face), nullptr) << face;
    const auto words = files->getFile("assets/config/words.txt");
    // A failed ASSERT here leaves only the callback, not the test. It guards the dereference on
    // the next line.
    ASSERT_TRUE(words && words->bytes());
    EXPECT_GT(words->bytes()->size(), 1'000'000u);
    const auto settings = files->getFile("assets/config/settings.xml");
    EXPECT_TRUE(settings && settings->text());
    // The file manager offers the unpacked text under its own path, while the archive is not
    // available under the archive's path.
    EXPECT_EQ(files->getFile("assets/config/words.zip"), nullptr);
    // At completion the game has not been made and the loading view is still on the stage; both
    // change only when the application reacts to the event.
    EXPECT_FALSE(start.game());
    EXPECT_TRUE(start.rt_.stage()->contains(start.configurator().view));
  };
  ASSERT_EQ(start.run(), std::nullopt);
  ASSERT_TRUE(checked);
  EXPECT_EQ(start.configurator().completes, 1);

  // Recorded inside createGame(), so it proves that the view had left the stage before the game
  // was made, which a check after run() could not show.
  EXPECT_TRUE(start.configurator().viewGoneAtCreateGame);
  const auto view = start.configurator().view;
  EXPECT_FALSE(start.rt_.stage()->contains(view));
  EXPECT_EQ(view->numChildren(), 2u);  // the logo and the bar are gone; background and splash stay
  EXPECT_FALSE(view->splashRunning());
  // A tween still running would change the width during the 40 turns below, so exact equality is
  // the right test.
  const double coverWidth = view->cover()->width();
  start.rt_.turns(40, 16);
  EXPECT_EQ(view->cover()->width(), coverWidth);  // the last tween ended with the view

  // These entries lack the "4: Log :  " lead that lines() keeps, so the prefixes below start with
  // the message text.
  const auto& messages = start.log_.messages();
  // Only the beginnings are given, because what follows, such as the time, varies. Progress goes
  // from 0.85 to 0.9 over the sound step and from 0.9 to 1 over the texture step, whose weight is
  // 0.1.
  EXPECT_TRUE(inOrder(messages, {
                                    "progress,0,time,",
                                    "ApplicationPreloadManager :: onCompleteLoadAssetsConfig",
                                    "folder=assets/config/assets.xml",
                                    "ApplicationPreloadManager :: onCompleteAssetBatchLoad",
                                    "ApplicationPreloadManager :: onCompleteLoadPlatformSpecificAssetsConfig",
                                    "folder=assetsPlatformSpecific/config/assets.xml",
                                    "ApplicationPreloadManager :: onCompletePlatformSpecificAssetBatchLoad",
                                    "progress,0.85,time,",
                                    "--- Preloader action execution. Sound Manager initialization started",
                                    "--- Preloader action execution. Sound Manager initialization completed",
                                    "progress,0.9,time,",
                                    "LoadTextureAction : textures were loaded succesfully",
                                    "progress,1,time,",
                                    "total initialization time ",
                                    "progress,1,time,",
                                    "--- Game instance creation started ---",
                                    "--- Game instance creation finished ---",
                                    "--- Game is starting now ---",
                                }));
  EXPECT_EQ(std::count_if(messages.begin(), messages.end(),
                          [](const std::string& line) { return line.rfind("-- preloader action failed", 0) == 0; }),
            0);
}

// The cases are named after the stage size, as in "682x1024".
INSTANTIATE_TEST_SUITE_P(BothTextureSets, PreloadedStartup,
                         ::testing::Values(StageCase{682, 1024, 1}, StageCase{1080, 1920, 2}), [](const auto& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

namespace {

// A copy of the baked tree at texture set 1 (the sounds left out: only their list is loaded here).
class DamagedTree {
 public:
  // Relative paths are kept, so the copy can serve as an assets root and the damage can use the
  // same paths that the error is expected to name.
  DamagedTree() {
    const fs::path from = ZANDLE_TEST_ASSETS_DIR;
    for (const char* folder :
         {"assets/config", "assets/data", "assetsPlatformSpecific/config", "assetsPlatformSpecific/textures/1x"}) {
      fs::create_directories(root_.path() / folder);
      fs::copy(from / folder, root_.path() / folder, fs::copy_options::recursive);
    }
  }
  std::string root() const { return root_.str(); }
  // fs::remove() returns false when there was no such file, so a mistyped path is reported instead
  // of leaving the tree whole. The ASSERT leaves only this function.
  void remove(const std::string& path) { ASSERT_TRUE(fs::remove(root_.path() / path)) << path; }
  void write(const std::string& path, const std::string& bytes) {
    zandle::test::TempFolder::write(root_.path() / path, bytes);
  }
  std::string read(const std::string& path) const { return zandle::test::TempFolder::read(root_.path() / path); }

 private:
  zandle::test::TempFolder root_;
};

// One way to spoil the tree. The name becomes the test's suffix, and the last field has to appear
// somewhere within the error message.
struct Damage {
  const char* name;
  std::function<void(DamagedTree&)> apply;
  const char* named;  // what the error must name
};

const std::string T1 = "assetsPlatformSpecific/textures/1x/";

}  // namespace

class BrokenTree : public ::testing::TestWithParam<Damage> {};

// Each packaged file the game needs, taken away or spoilt in turn: the run ends with the file named and
// no game is made.
TEST_P(BrokenTree, EndsWithTheMissingFileNamedAndNoGame) {
  // Declared before the fixture so that it is destroyed after it: the application shuts down while
  // its files still exist.
  DamagedTree tree;
  GetParam().apply(tree);
  app::test::StartupFixture start(682, 1024, tree.root());
  const auto failure = start.run();
  // Guards the dereferences below, and also fails when the run merely used up its turns without an
  // error.
  ASSERT_TRUE(failure.has_value()) << GetParam().name;
  EXPECT_EQ(failure->rfind("Preloading failed: ", 0), 0u) << *failure;
  EXPECT_NE(failure->find(GetParam().named), std::string::npos) << *failure;
  EXPECT_FALSE(start.game());
  EXPECT_EQ(start.configurator().completes, 0);
}

// A file that is present but unusable has to be named just as a missing one is. Files unpacked
// from the archive are named together with it, as "assets/config/words.txt (from
// assets/config/words.zip)".
INSTANTIATE_TEST_SUITE_P(
    OneFileAtATime, BrokenTree,
    ::testing::Values(
        Damage{"SharedList", [](DamagedTree& t) { t.remove("assets/config/assets.xml"); }, "assets/config/assets.xml"},
        Damage{"PlatformList", [](DamagedTree& t) { t.remove("assetsPlatformSpecific/config/assets.xml"); },
               "assetsPlatformSpecific/config/assets.xml"},
        Damage{"MalformedList",
               [](DamagedTree& t) { t.write("assetsPlatformSpecific/config/assets.xml", "<assets><asset type="); },
               "assetsPlatformSpecific/config/assets.xml"},
        Damage{"SoundList", [](DamagedTree& t) { t.remove("assets/config/sounds.xml"); }, "assets/config/sounds.xml"},
        Damage{"Settings", [](DamagedTree& t) { t.remove("assets/config/settings.xml"); },
               "assets/config/settings.xml"},
        Damage{"WordArchive", [](DamagedTree& t) { t.remove("assets/config/words.zip"); },
               "assets/config/words.txt (from assets/config/words.zip)"},
        Damage{"TruncatedWordArchive",
               [](DamagedTree& t) {
                 // Keeping the first half leaves an archive that exists but is incomplete, so this
                 // case reaches unpacking, unlike the one where the archive is removed.
                 const std::string bytes = t.read("assets/config/words.zip");
                 t.write("assets/config/words.zip", bytes.substr(0, bytes.size() / 2));
               },
               "assets/config/words.txt (from assets/config/words.zip)"},
        Damage{"FontDescription", [](DamagedTree& t) { t.remove(T1 + "fonts/Main-big-blue.xml"); },
               "assetsPlatformSpecific/textures/1x/fonts/Main-big-blue.xml"},
        Damage{"AtlasImage", [](DamagedTree& t) { t.remove(T1 + "helpAtlas.png"); },
               "assetsPlatformSpecific/textures/1x/helpAtlas.png"},
        Damage{"AtlasDescriptor", [](DamagedTree& t) { t.remove(T1 + "popupsAtlas.xml"); },
               "assetsPlatformSpecific/textures/1x/popupsAtlas.xml"}),
    [](const auto& info) { return std::string(info.param.name); });
