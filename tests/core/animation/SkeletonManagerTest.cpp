/*
 * Drives the skeleton manager through the real file and texture managers of the texture fixture,
 * turning the runtime by hand. A library is made of an atlas image, its XML description and a JSON
 * skeleton description. The tests load these in different orders or damage them, then look in the
 * factory and at the texture use counts. Others check that the clock follows the frames only until
 * destroy and that the animation module publishes the manager through an application context.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/ApplicationContext.h"
#include "core/animation/AnimationModule.h"
#include "core/animation/skeleton/SkeletonManager.h"
#include "core/assets/AssetsModule.h"
#include "core/assets/fileManager/FileInfo.h"
#include "core/assets/textureManager/TextureFixture.h"

namespace zandle::test {
namespace {

using core::animation::SkeletonManager;
using ::testing::HasSubstr;

class SkeletonManagerTest : public TextureFixture {
 protected:
  // Leaves a valid hero library on disk but loads nothing, so each test decides what is cached and
  // may overwrite files first.
  SkeletonManagerTest() {
    manager_ = std::make_shared<SkeletonManager>(rt_.stage(), resources_, files_, textures_);
    manager_->initialize();
    writeAtlas("anim/hero", {"bone", "head"}, 8, {0xff0000, 0x00ff00});
    write("anim/hero_ske.json", R"({"armature": [{"name": "hero", "bone": []}]})");
  }
  // The clock test has already destroyed the manager by the time this runs, so destroy has to
  // accept a second call.
  ~SkeletonManagerTest() override { manager_->destroy(); }

  std::shared_ptr<Outcome> loadLibrary(const std::string& skeleton = "anim/hero_ske.json") {
    return start(manager_->createLibraryFromUrls("hero", "anim/hero.png", "anim/hero.xml", skeleton));
  }
  // The file of that name, cached and loaded.
  void cache(const std::string& name) {
    // Goes through the same file manager that the skeleton manager uses, so a later library load
    // finds the file already there.
    auto file = files_->createFileFromFileInfo(std::make_shared<core::assets::FileInfo>(name));
    file->load();
    runUntil([&] { return file->isLoaded(); });
  }

  std::shared_ptr<SkeletonManager> manager_;
};

// The turns last 16 + 16 + 40 = 72 ms, but the clock shows 56: every turn counts as an advance,
// while one of the 16 ms turns adds no time.
TEST_F(SkeletonManagerTest, TheClockMovesEveryFrameByTheRealTimeUntilDestroy) {
  rt_.turn(16);
  rt_.turn(16);
  rt_.turn(40);
  EXPECT_EQ(manager_->clock().advances(), 3);
  EXPECT_DOUBLE_EQ(manager_->clock().lastPassedTime(), 40);
  EXPECT_DOUBLE_EQ(manager_->clock().time(), 56);
  manager_->destroy();
  rt_.turns(3, 16);
  EXPECT_EQ(manager_->clock().advances(), 3);
}

// A null result is not enough: exactly one fault must name the requested movie, and nothing may be
// left registered on the clock.
TEST_F(SkeletonManagerTest, GetMovieBuildsNothingAndSaysSo) {
  EXPECT_EQ(manager_->getMovie("hero", "walker"), nullptr);
  ASSERT_EQ(faults_.size(), 1u);
  EXPECT_THAT(faults_[0], HasSubstr("walker"));
  EXPECT_EQ(manager_->clock().size(), 0u);
}

TEST_F(SkeletonManagerTest, ALibraryLoadsWithItsHalvesInEitherOrderAndBuildsOnce) {
  for (const bool atlasFirst : {true, false}) {
    SCOPED_TRACE(atlasFirst ? "atlas first" : "descriptions first");
    // Both caches are emptied so that the second pass cannot find what the first one loaded.
    textures_->clearAllTextuere();
    files_->initialize();
    if (atlasFirst) {
      const auto atlas = start(textures_->createTextureAtlasFromUrl("anim/hero.png", "anim/hero.xml"));
      runUntil([&] { return finished(atlas); });
    } else {
      cache("anim/hero_ske.json");
      cache("anim/hero.xml");
    }
    const auto resource =
        manager_->createLibraryFromUrls("hero", "anim/hero.png", "anim/hero.xml", "anim/hero_ske.json");
    const auto outcome = start(resource);
    // Read before any further turn, so it shows just the part that was cached: 0.3 for a finished
    // atlas, 0.4 for the two descriptions.
    EXPECT_DOUBLE_EQ(resource->progress(), atlasFirst ? 0.3 : 0.4);
    runUntil([&] { return finished(outcome); });
    EXPECT_EQ(outcome->completes, 1);
    EXPECT_DOUBLE_EQ(resource->progress(), 1);
    ASSERT_NE(manager_->factory().getSkeletonData("hero"), nullptr);
    EXPECT_EQ((*manager_->factory().getSkeletonData("hero"))["armature"][0]["name"], "hero");
    EXPECT_NE(manager_->factory().getTextureAtlas("hero"), nullptr);
    // The library holds one use of the atlas. In the atlas-first pass the earlier direct load adds
    // none, so removing the library brings the count to zero in both passes.
    EXPECT_EQ(textures_->useCount("anim/hero.png"), 1);

    manager_->removeLibrary("hero");
    EXPECT_EQ(manager_->factory().getSkeletonData("hero"), nullptr);
    EXPECT_EQ(manager_->factory().getTextureAtlas("hero"), nullptr);
    EXPECT_EQ(textures_->useCount("anim/hero.png"), 0);
  }
}

TEST_F(SkeletonManagerTest, ADescriptionThatDoesNotParseOrLoadFailsTheLoader) {
  struct Row {
    const char* what;
    std::function<void()> prepare;
    const char* reason;
  };
  // Each row breaks one file and names the text that the failure reason must contain.
  const std::vector<Row> rows{
      {"skeleton not JSON", [&] { write("anim/hero_ske.json", "{armature"); }, "anim/hero_ske.json"},
      {"skeleton missing", [&] { std::filesystem::remove(root_ / "anim/hero_ske.json"); }, "anim/hero_ske.json"},
      {"atlas description not XML", [&] { write("anim/hero.xml", "<TextureAtlas"); }, "hero"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    textures_->clearAllTextuere();
    files_->initialize();
    // Writes a good set again before each row's damage, since files broken or removed by the row
    // before would otherwise fail this one too. An empty JSON object parses, so only the damage
    // can cause the error.
    writeAtlas("anim/hero", {"bone"}, 8, {0xff0000});
    write("anim/hero_ske.json", "{}");
    row.prepare();
    const auto outcome = loadLibrary();
    runUntil([&] { return finished(outcome); });
    EXPECT_EQ(outcome->errors, 1);
    EXPECT_EQ(outcome->completes, 0);
    EXPECT_THAT(outcome->reason, HasSubstr(row.reason));
    EXPECT_EQ(manager_->factory().getSkeletonData("hero"), nullptr);
    rt_.turns(5, 25);  // nothing more comes
    EXPECT_EQ(outcome->errors + outcome->completes, 1);
  }
}

TEST_F(SkeletonManagerTest, TheModuleOffersTheManagerAfterTheAssetsModule) {
  auto context = std::make_shared<core::ApplicationContext>();
  // The animation module is added before the assets module, yet the manager must be available
  // after initialize, so the order of these two calls does not matter.
  context->addModule(std::make_shared<core::animation::AnimationModule>());
  context->addModule(std::make_shared<core::assets::AssetsModule>());
  auto parameters = std::make_shared<core::ParameterDictionary>();
  parameters->put("stage", rt_.stage());
  context->initialize(parameters);
  const auto skeletons = context->getRealization<core::animation::ISkeletonManager>();
  ASSERT_NE(skeletons, nullptr);
  // This raw pointer stays usable after the context is destroyed because skeletons still shares
  // ownership of the manager.
  auto* concrete = dynamic_cast<SkeletonManager*>(skeletons.get());
  ASSERT_NE(concrete, nullptr);
  rt_.turns(2, 16);
  EXPECT_EQ(concrete->clock().advances(), 2);
  auto module = context->getModule(core::animation::AnimationModule::MODULE_NAME);
  // Drops earlier faults so that the list holds only the one raised by asking for an unknown
  // interface.
  faults_.clear();
  EXPECT_EQ(module->getRealization("zandle.core.Other"), nullptr);
  EXPECT_THAT(faults_, ::testing::ElementsAre("interface not registred"));
  context->destroy();
  rt_.turns(2, 16);
  EXPECT_EQ(concrete->clock().advances(), 2);
}

}  // namespace
}  // namespace zandle::test
