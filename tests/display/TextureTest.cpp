/*
 * Checks textures from creation to release: named regions of an atlas, the count of allocated
 * pixels, rejected input, and life after the scene, the runtime or the graphics context is gone.
 * Regions are views that share the storage of one root texture, so what happens to the root
 * decides what they can draw. Several tests take the scene or runtime down by hand, and the order
 * of those steps is what they are about.
 */
#include <gtest/gtest.h>

#include <string>

#include "SceneFixture.h"
#include "display/TextureAtlas.h"
#include "display/TextureRegistry.h"

namespace zandle::display::test {
namespace {

// The entries are deliberately not in name order, and tile_10 lies inside the area of tile_a. They
// fit a texture of 32 by 24, where arrow ends at y 16 + 8 = 24.
constexpr const char* kDescriptor = R"(<?xml version="1.0" encoding="utf-8"?>
<TextureAtlas imagePath="gameAtlas.png">
  <SubTexture name="tile_b" x="16" y="0" width="16" height="16"/>
  <SubTexture name="tile_a" x="0" y="0" width="16" height="16"/>
  <SubTexture name="arrow" x="0" y="16" width="32" height="8"/>
  <SubTexture name="tile_10" x="8" y="8" width="4" height="4"/>
</TextureAtlas>)";

class TextureTest : public SceneFixture {};

TEST_F(TextureTest, AnAtlasGivesRegionsByNameAndByPrefixInNameOrder) {
  auto atlas = TextureAtlas(solidTexture(32, 24, 0x808080), kDescriptor);
  // Names sort as plain text, not by number: the digit in tile_10 comes before the letter in
  // tile_a.
  EXPECT_EQ(atlas.getNames(), (std::vector<std::string>{"arrow", "tile_10", "tile_a", "tile_b"}));
  EXPECT_EQ(atlas.getTexture("missing"), nullptr);
  auto arrow = atlas.getTexture("arrow");
  ASSERT_NE(arrow, nullptr);
  EXPECT_DOUBLE_EQ(arrow->width(), 32);
  EXPECT_DOUBLE_EQ(arrow->height(), 8);
  EXPECT_DOUBLE_EQ(arrow->region().y, 16);
  EXPECT_EQ(&arrow->root(), atlas.texture().get());

  std::vector<TexturePtr> frames{arrow};
  // The three tiles go in after the arrow already in the list, which makes four. The checks below
  // compare pointers, so repeated lookups must return the same region object.
  atlas.getTextures("tile_", frames);  // appends
  ASSERT_EQ(frames.size(), 4u);
  EXPECT_EQ(frames[1], atlas.getTexture("tile_10"));
  EXPECT_EQ(frames[3], atlas.getTexture("tile_b"));
  EXPECT_TRUE(atlas.getTextures("nothing").empty());
  EXPECT_THROW(TextureAtlas(atlas.texture(), "<not xml"), std::invalid_argument);
}

TEST_F(TextureTest, ARootReportsWhatItAllocatesAndDisposeReleasesIt) {
  auto root = solidTexture(48, 20, 0xFFFFFF);
  auto region = Texture::fromTexture(root, {4, 4, 8, 8});
  EXPECT_EQ(region->nativeWidth(), 48);
  EXPECT_EQ(region->nativeHeight(), 20);
  // The root counts for 960 pixels, and the region adds nothing because it owns no storage.
  EXPECT_EQ(scene_->textures().allocatedPixels(), 48 * 20);
  region->dispose();  // a region leaves its root alone
  EXPECT_NE(root->handle(), nullptr);
  TextureAtlas atlas(root, "<TextureAtlas/>");
  // Disposing an atlas disposes its root as well, so the region made from that root separately is
  // dead too.
  atlas.dispose();
  EXPECT_TRUE(root->isDisposed());
  EXPECT_TRUE(region->isDisposed());
  EXPECT_EQ(root->handle(), nullptr);
  EXPECT_EQ(scene_->textures().allocatedPixels(), 0);
}

TEST_F(TextureTest, BadBitmapsAndAMissingContextAreErrors) {
  EXPECT_THROW(Texture::fromBitmapData(platform::Bitmap{0, 4, {}}), std::invalid_argument);
  // 4 by 4 pixels need 4 * 4 * 4 = 64 bytes, so 10 are refused.
  EXPECT_THROW(Texture::fromBitmapData(platform::Bitmap{4, 4, std::vector<std::uint8_t>(10)}), std::invalid_argument);
  auto root = solidTexture(4, 4, 0);
  // An upload has to match the root's size; 5 by 4 does not fit into 4 by 4.
  EXPECT_THROW(root->uploadBitmapData(solid(5, 4, 0)), std::invalid_argument);
  auto tiny = solidTexture(1, 1, 0xFFFFFF);  // fonts make a 1×1 placeholder early on
  EXPECT_EQ(tiny->nativeWidth(), 1);
  // With the scene goes the context. A valid bitmap then fails with a runtime_error, which sets it
  // apart from bad input.
  scene_.reset();
  EXPECT_THROW(Texture::fromBitmapData(solid(2, 2, 0)), std::runtime_error);
  // A texture that outlived its context keeps its size and has nothing to draw.
  EXPECT_EQ(root->handle(), nullptr);
  EXPECT_EQ(root->nativeWidth(), 4);
}

// Uses no fixture, because there the scene is destroyed before the runtime, and this test needs
// the opposite order.
TEST(SceneLifetimeTest, ASceneOrTextureThatOutlivesItsRuntimeIsHarmless) {
  auto runtime = std::make_unique<zandle::test::TestRuntime>(16, 16);
  auto scene = Scene::create(runtime->runtime());
  // 2 by 2 pixels take 16 bytes. The upload already works before the first turn has made the root.
  auto texture = Texture::fromBitmapData(platform::Bitmap{2, 2, std::vector<std::uint8_t>(16, 255)});
  runtime.reset();
  scene.reset();
  EXPECT_EQ(texture->handle(), nullptr);
  EXPECT_EQ(Scene::currentOrNull(), nullptr);
}

TEST_F(TextureTest, AfterAContextLossRootsComeBackInPlaceWithTheirHooksAndTheDataStore) {
  auto atlas = std::make_shared<TextureAtlas>(solidTexture(32, 24, 0xFF0000), kDescriptor);
  auto tile = atlas->getTexture("tile_a");
  scene_->textures().contextData()["scene.display.TextField.TovBitmapFonts"] = std::string("fonts");
  int restored = 0;
  Texture* rootTexture = atlas->texture().get();
  // The restore hook uploads a new bitmap into the same root, as the texture manager does.
  atlas->texture()->setOnRestore([&, weak = std::weak_ptr<Texture>(atlas->texture())] {
    ++restored;
    if (auto live = weak.lock()) live->uploadBitmapData(solid(32, 24, 0x00FF00));
  });
  auto dropped = solidTexture(8, 8, 0);
  dropped->setOnRestore([&] { ++restored; });
  dropped->dispose();  // disposed roots are not brought back

  auto picture = std::make_shared<Image>(tile);
  root()->addChild(picture);
  // The loss and the restore both happen within this call, so the results can be read without a
  // turn.
  scene_->simulateContextLoss();

  EXPECT_EQ(restored, 1);
  EXPECT_EQ(&tile->root(), rootTexture);
  // The region is the same object as before, so images that hold it need no update.
  EXPECT_EQ(atlas->getTexture("tile_a"), tile);
  EXPECT_NE(rootTexture->handle(), nullptr);
  EXPECT_EQ(std::any_cast<std::string>(scene_->textures().contextData().at("scene.display.TextField.TovBitmapFonts")),
            "fonts");
  // The region shows the uploaded pixels.
  const auto shot = scene_->capture();
  // Pixel (4, 4) lies in the picture of tile_a and starts at byte 1040. Red 0 and green 255 show
  // that the hook's upload replaced the original red.
  const std::size_t at = (4 * 64 + 4) * 4;
  EXPECT_EQ(shot.pixels[at], 0);
  EXPECT_EQ(shot.pixels[at + 1], 255);
  // The runtime's reset hook takes the same path.
  runtime_.runtime().hooks().restoreContext();
  EXPECT_EQ(restored, 2);
}

}  // namespace
}  // namespace zandle::display::test
