/*
 * Runs the baked atlas sets end to end: the parameter picks a scale folder, all atlases of that
 * set are loaded in one batch, and the tests then look at what the texture manager holds. One test
 * checks registration and the required names; the other loads under a small budget and checks that
 * eviction spares just the atlases whose regions an image shows. Both need loadAll to succeed
 * first, since the later look-ups read the registry it fills.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "baker/AssetChecks.h"
#include "core/assets/resourceManager/BatchResourceLoader.h"
#include "core/assets/textureManager/TextureFixture.h"

namespace zandle::test {
namespace {

// The game's atlases as the baker wrote them, loaded through the manager and its loaders.
class BakedAtlasesTest : public TextureFixture, public ::testing::WithParamInterface<int> {
 protected:
  BakedAtlasesTest() { rt_.runtime().setAssetsRoot(ZANDLE_TEST_ASSETS_DIR); }

  std::string path(const std::string& atlas, const char* extension) const {
    return "assetsPlatformSpecific/textures/" + std::to_string(GetParam()) + "x/" + atlas + extension;
  }
  const std::vector<std::string>& atlases() const { return tools::AssetChecks::loadedAtlases(GetParam()); }

  // Loads every atlas of the set in one batch; gives whether the batch completed.
  bool loadAll() {
    auto batch = std::make_shared<core::assets::BatchResourceLoader>(*resources_);
    for (const auto& atlas : atlases())
      batch->add(textures_->createTextureAtlasFromUrl(path(atlas, ".png"), path(atlas, ".xml")));
    int completes = 0, errors = 0;
    auto onComplete = platform::makeListener([&](platform::Event&) { ++completes; });
    auto onError = platform::makeListener([&](platform::Event&) { ++errors; });
    batch->addEventListener(platform::Event::COMPLETE, onComplete);
    batch->addEventListener(platform::Event::ERROR, onError);
    batch->load();
    // The clock moves 25 ms a turn, so 2000 turns allow 50 simulated seconds. The loop ends on the
    // first event of either kind; a batch that reports nothing leaves both counters at 0 and gives
    // false.
    runUntil([&] { return completes + errors > 0; }, 2000);
    batch->destroy();
    return completes == 1 && errors == 0;
  }

  std::string firstRegion(const std::string& atlas) const {
    pugi::xml_document document;
    // Read straight from disk, so the assets root is prepended here. The load result is not
    // checked: on failure pugixml's null nodes carry through the chain and the name comes out
    // empty.
    document.load_file((std::string(ZANDLE_TEST_ASSETS_DIR) + "/" + path(atlas, ".xml")).c_str());
    return document.document_element().child("SubTexture").attribute("name").as_string();
  }
};

TEST_P(BakedAtlasesTest, LoadInOneBatchWithEveryRequiredName) {
  ASSERT_TRUE(loadAll());
  EXPECT_EQ(atlases().size(), GetParam() == 1 ? 6u : 11u);
  for (const auto& atlas : atlases()) EXPECT_TRUE(textures_->isTextureAtlas(path(atlas, ".png"))) << atlas;
  for (const auto& name : tools::AssetChecks::requiredNames())
    EXPECT_NE(textures_->getTextureInAtlas(name), nullptr) << name;
  EXPECT_THAT(faults_, ::testing::IsEmpty());
}

TEST_P(BakedAtlasesTest, BelowTheBudgetNothingHeldIsDisposed) {
  // The 8 MB budget has to be set before the atlases go in, so that loading the set arms the
  // eviction check.
  textures_->initialize(25, 8);
  ASSERT_TRUE(loadAll());
  ASSERT_TRUE(textures_->isCheckRemoveArmed());
  std::vector<std::shared_ptr<display::Image>> images;
  std::vector<std::string> held;
  for (const auto& atlas : atlases()) {
    if (!atlas.starts_with("help") && !atlas.starts_with("popups")) continue;
    // Looking up a region counts no use of its atlas, so the image's hold on the texture is what
    // has to keep the entry.
    auto texture = textures_->getTextureInAtlas(firstRegion(atlas));
    ASSERT_NE(texture, nullptr) << atlas;
    images.push_back(std::make_shared<display::Image>(texture));
    scene_->root()->addChild(images.back());
    held.push_back(atlas);
  }
  rt_.turn(TextureManager::CHECK_REMOVE_DELAY_MS);
  for (const auto& atlas : atlases()) {
    const bool isHeld = std::find(held.begin(), held.end(), atlas) != held.end();
    EXPECT_EQ(textures_->isTextureAtlas(path(atlas, ".png")), isHeld) << atlas;
  }
  for (const auto& image : images) EXPECT_FALSE(image->texture()->isDisposed());
}

INSTANTIATE_TEST_SUITE_P(TextureSets, BakedAtlasesTest, ::testing::Values(1, 2));

}  // namespace
}  // namespace zandle::test
