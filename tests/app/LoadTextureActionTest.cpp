/*
 * Runs LoadTextureAction over a temporary copy of one baked texture set and checks which atlases
 * it requests, in what order, and which bitmap fonts exist afterwards. The fixture constructor
 * copies the files, a test may then delete one, start() brings up the runtime, the assets module
 * and the font descriptions, and run() executes the step and turns the runtime until it reports.
 * The step looks services up through a wrapping context that swaps in a recording texture manager
 * and passes other lookups to the real one. Deletions have to come before start(), and start()
 * before run().
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/LoadTextureAction.h"
#include "core/app/preloader/PreloaderFixture.h"
#include "core/assets/fileManager/FileInfo.h"
#include "core/ui/components/textfield/TovTextField.h"
#include "setting/AssetsHelper.h"
#include "support/ScopedTextureSet.h"

namespace zandle::app::test {
namespace {

using core::app::preloader::ApplicationPreloaderActionEvent;
using core::app::preloader::test::FakeResolver;
using core::app::preloader::test::MapProvider;
using textfield = core::ui::components::textfield::TovTextField;
namespace fs = std::filesystem;

// The real texture manager, with the atlases asked of it noted in order.
class RecordingTextures : public core::assets::ITextureManager {
 public:
  explicit RecordingTextures(std::shared_ptr<core::assets::ITextureManager> inner) : inner_(std::move(inner)) {}
  // Image and descriptor become one entry joined by a space, so a single vector comparison checks
  // both the pairing and the order. The entry is noted before forwarding, so a request that goes
  // on to fail is recorded too.
  core::assets::IResourcePtr createTextureAtlasFromUrl(const std::string& image, const std::string& xml) override {
    asked.push_back(image + " " + xml);
    return inner_->createTextureAtlasFromUrl(image, xml);
  }
  core::assets::TextureAtlasPtr getTextureAtlas(const std::string& name) override {
    fetched.push_back(name);
    return inner_->getTextureAtlas(name);
  }
  // From here on the overrides forward unchanged, so the inner manager holds the real texture
  // state and the step behaves as it would without the recorder.
  std::int64_t sizeTextures() const override { return inner_->sizeTextures(); }
  bool loadAsynkAtfTexture() const override { return inner_->loadAsynkAtfTexture(); }
  void loadAsynkAtfTexture(bool value) override { inner_->loadAsynkAtfTexture(value); }
  void initialize(int interval, int memory) override { inner_->initialize(interval, memory); }
  void destroy() override { inner_->destroy(); }
  bool isTexture(const std::string& name, bool check) const override { return inner_->isTexture(name, check); }
  display::TexturePtr getTexture(const std::string& name) override { return inner_->getTexture(name); }
  void addTexture(const std::string& name, display::TexturePtr texture, int priority, bool atf) override {
    inner_->addTexture(name, std::move(texture), priority, atf);
  }
  core::assets::IResourcePtr createTextureFromUrl(const std::string& url, bool useVersion) override {
    return inner_->createTextureFromUrl(url, useVersion);
  }
  core::assets::IResourcePtr createTextureFromBinary(const std::string& name, core::assets::Bytes data) override {
    return inner_->createTextureFromBinary(name, std::move(data));
  }
  void removeTexture(const std::string& name, bool force) override { inner_->removeTexture(name, force); }
  bool isTextureAtlas(const std::string& name) const override { return inner_->isTextureAtlas(name); }
  void addTextureAtlas(const std::string& name, core::assets::TextureAtlasPtr atlas, int priority, bool atf) override {
    inner_->addTextureAtlas(name, std::move(atlas), priority, atf);
  }
  void removeTextureAtlas(const std::string& name, bool force) override { inner_->removeTextureAtlas(name, force); }
  void clearAllTextuere() override { inner_->clearAllTextuere(); }
  core::assets::SharedTextureList getTextures(const std::string& prefix, core::assets::TextureList& result) override {
    return inner_->getTextures(prefix, result);
  }
  display::TexturePtr getTextureInAtlas(const std::string& name) const override {
    return inner_->getTextureInAtlas(name);
  }
  void pauseCreateTextures(bool pause) override { inner_->pauseCreateTextures(pause); }

  std::vector<std::string> asked, fetched;

 private:
  std::shared_ptr<core::assets::ITextureManager> inner_;
};

// The step over a copy of one baked texture set, its font descriptions already in the file manager
// as the platform list leaves them.
class LoadTextureActionTest : public ::testing::TestWithParam<int> {
 protected:
  // A copy is used because tests delete files from it. The folder keeps its relative path, for
  // parameter 2 "assetsPlatformSpecific/textures/2x", so the same paths resolve under the
  // temporary root.
  LoadTextureActionTest() : textureSet_(GetParam()) {
    const fs::path from = ZANDLE_TEST_ASSETS_DIR;
    const std::string folder = "assetsPlatformSpecific/textures/" + std::to_string(GetParam()) + "x";
    fs::create_directories(root_.path() / folder);
    fs::copy(from / folder, root_.path() / folder, fs::copy_options::recursive);
  }
  // The body runs before the members are destroyed, so the context is torn down while the runtime
  // and scene still exist.
  ~LoadTextureActionTest() override {
    if (context_) context_->destroy();
  }

  // Must run before run(), because stepContext_ is null until the last statement here.
  void start() {
    rt_.runtime().setAssetsRoot(root_.str());
    scene_ = display::Scene::create(rt_.runtime());
    rt_.turn();
    scene_->start();
    auto provider = std::make_shared<MapProvider>();
    provider->addRealization<core::app::IScreenResolutionResolver>(
        std::make_shared<FakeResolver>(rt_.stage(), GetParam(), 1));
    // The provider and the module are in place before initialize(), and services are looked up
    // only after it.
    context_->setRealizationProvider(provider);
    context_->addModule(std::make_shared<core::assets::AssetsModule>());
    context_->initialize(std::make_shared<core::ParameterDictionary>());
    // Offered through the provider: the module answers for the others, the recorder for textures.
    textures_ = std::make_shared<RecordingTextures>(context_->getRealization<core::assets::ITextureManager>());
    auto files = context_->getRealization<core::assets::IFileManager>();
    auto batch = std::make_shared<core::assets::BatchResourceLoader>(
        *context_->getRealization<core::assets::IResourceManager>());
    for (const auto& face : LoadTextureAction::fontNames())
      batch->add(files->createFileFromFileInfo(
          std::make_shared<core::assets::FileInfo>(setting::AssetsHelper::getFontConfigPath(face + ".xml"))));
    // Loading finishes over later turns, so the runtime is turned ten times before the step may
    // look for the descriptions. The batch's outcome is not checked here: a deleted description
    // passes through start() and is met by the step itself.
    batch->load();
    for (int i = 0; i < 10; ++i) rt_.turn(16);
    // A context whose texture manager is the recorder.
    stepContext_ = std::make_shared<RecordingContext>(context_, textures_);
  }

  // The context as the step sees it.
  class RecordingContext : public core::ApplicationContext {
   public:
    RecordingContext(std::shared_ptr<core::ApplicationContext> inner, std::shared_ptr<RecordingTextures> textures)
        : inner_(std::move(inner)), textures_(std::move(textures)) {}
    // Only the texture manager's name is answered here. Other names go to the real context, so the
    // step sees the same file manager that start() filled with font descriptions.
    std::shared_ptr<core::IService> getRealizationByName(const std::string& name) const override {
      if (name == core::assets::ITextureManager::QUALIFIED_NAME) return textures_;
      return inner_->getRealizationByName(name);
    }

   private:
    std::shared_ptr<core::ApplicationContext> inner_;
    std::shared_ptr<RecordingTextures> textures_;
  };

  // Runs the step to its report: "completed" or "failed".
  std::string run() {
    // Both listeners write to the local outcome, and the loop below keeps it in scope until one of
    // them has fired or the turns run out.
    auto action = std::make_shared<LoadTextureAction>();
    std::string outcome;
    auto onCompleted = platform::makeListener([&](platform::Event&) { outcome = "completed"; });
    auto onFailed = platform::makeListener([&](platform::Event&) { outcome = "failed"; });
    action->addEventListener(ApplicationPreloaderActionEvent::EVENT_ACTION_COMPLETED, onCompleted);
    action->addEventListener(ApplicationPreloaderActionEvent::EVENT_ACTION_FAILED, onFailed);
    EXPECT_EQ(action->getId(), "LoadTextureAction");
    EXPECT_EQ(action->getProgressWeight(), 0.1);
    // The step receives a raw pointer; the fixture's stepContext_ keeps the object alive while the
    // step works across turns.
    action->execute(stepContext_.get());
    // Stops at the first report. The wait is capped at 200 turns of 25, and if neither event comes
    // the empty string is returned, which matches neither expected word, so a stuck step fails the
    // test instead of hanging it.
    for (int i = 0; i < 200 && outcome.empty(); ++i) rt_.turn(25);
    return outcome;
  }
  // Follows the order of fontNames(), so the result shows how far registration got as well as
  // which fonts exist.
  std::vector<std::string> registeredFonts() const {
    std::vector<std::string> found;
    for (const auto& face : LoadTextureAction::fontNames())
      if (textfield::getBitmapFont(face)) found.push_back(face);
    return found;
  }

  // Declaration order matters: members are destroyed in reverse, so the references to the contexts
  // and the scene are released before the folder and the runtime, and the log capture outlives
  // them.
  zandle::test::LogCapture log_;
  zandle::test::ScopedTextureSet textureSet_;
  zandle::test::TestRuntime rt_{1080, 1920};
  zandle::test::TempFolder root_;
  std::shared_ptr<display::Scene> scene_;
  std::shared_ptr<core::ApplicationContext> context_ = std::make_shared<core::ApplicationContext>();
  std::shared_ptr<RecordingTextures> textures_;
  std::shared_ptr<RecordingContext> stepContext_;
};

TEST_P(LoadTextureActionTest, LoadsTheSetsAtlasesInOrderThenRegistersTheFontsOnTheFontsAtlas) {
  start();
  ASSERT_EQ(run(), "completed");
  // For set 1 the first expected entry is "assetsPlatformSpecific/textures/1x/gameAtlas.png
  // assetsPlatformSpecific/textures/1x/gameAtlas.xml".
  const std::string folder = "assetsPlatformSpecific/textures/" + std::to_string(GetParam()) + "x/";
  std::vector<std::string> expected;
  for (const char* name : {"gameAtlas", "fontsAtlas", "helpAtlas", "gameBacksAtlas", "popupsAtlas", "gameAtlas2"})
    expected.push_back(folder + name + ".png " + folder + name + ".xml");
  // Set 2 has five further atlases, requested after the six common ones, which makes eleven.
  if (GetParam() == 2)
    for (const char* name : {"helpAtlas2", "helpAtlas3", "popupsAtlas2", "popupsAtlas3", "popupsAtlas4"})
      expected.push_back(folder + name + ".png " + folder + name + ".xml");
  EXPECT_EQ(textures_->asked, expected);
  // ElementsAre allows exactly one element, so fetching a second atlas, or the same one twice,
  // would fail.
  EXPECT_THAT(textures_->fetched, ::testing::ElementsAre(folder + "fontsAtlas.png"));
  EXPECT_EQ(registeredFonts(), LoadTextureAction::fontNames());
  for (const auto& face : LoadTextureAction::fontNames()) EXPECT_EQ(textfield::getBitmapFont(face)->name(), face);
  EXPECT_EQ(log_.count("LoadTextureAction : textures were loaded succesfully"), 1u);
}

TEST_P(LoadTextureActionTest, AFailedAtlasFailsTheStepWithoutAFont) {
  // This is the last of the six atlases of set 1, so the empty font list below shows that fonts
  // wait for the whole batch and not just for fontsAtlas.
  fs::remove(root_.path() / ("assetsPlatformSpecific/textures/" + std::to_string(GetParam()) + "x/gameAtlas2.png"));
  start();
  EXPECT_EQ(run(), "failed");
  EXPECT_TRUE(registeredFonts().empty());
  EXPECT_EQ(log_.count("LoadTextureAction : error during textures loading"), 1u);
}

TEST_P(LoadTextureActionTest, AMissingDescriptionStopsTheFontsAfterTheOnesBeforeIt) {
  const std::string path =
      "assetsPlatformSpecific/textures/" + std::to_string(GetParam()) + "x/fonts/Main-big-green.xml";
  fs::remove(root_.path() / path);
  start();
  EXPECT_EQ(run(), "failed");
  // Fonts are registered one at a time in fontNames() order. The four before the missing one stay
  // registered after the failure, and none after it is tried.
  EXPECT_THAT(registeredFonts(),
              ::testing::ElementsAre("Main-big-white", "Main-big-white-numerals", "Main-big-blue", "Main-small-blue"));
  EXPECT_EQ(log_.count("There is no file for font :" + path), 1u);
}

// Each test runs once per texture set, with the suffix Set1 or Set2.
INSTANTIATE_TEST_SUITE_P(TextureSets, LoadTextureActionTest, ::testing::Values(1, 2),
                         [](const auto& info) { return "Set" + std::to_string(info.param); });

}  // namespace
}  // namespace zandle::app::test
