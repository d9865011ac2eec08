/*
 * Draws small scenes and checks the captured result, partly by single pixels and partly against
 * stored pictures. The pixel checks pin down exact places and colours, while the pictures catch
 * changes elsewhere within a tolerance. Further tests cover what a picture alone does not tell:
 * how many draw calls a frame took, that a subtree may change while it is drawn, and that a
 * screenshot reaches the disk. Tests that need time to pass call the fixture's frame, while a
 * capture shows the tree as it stands.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <numbers>

#include "ImageCompare.h"
#include "SceneFixture.h"
#include "display/BlurFilter.h"
#include "display/MovieClip.h"
#include "display/TextureAtlas.h"
#include "support/TempFolder.h"

namespace zandle::display::test {
namespace {

class RenderTest : public SceneFixture {
 protected:
  // 16×16 in four quarters: red, green / blue, white.
  TexturePtr quarters() {
    platform::Bitmap bitmap{16, 16, {}};
    for (int y = 0; y < 16; ++y) {
      for (int x = 0; x < 16; ++x) {
        const unsigned rgb = y < 8 ? (x < 8 ? 0xFF0000 : 0x00FF00) : (x < 8 ? 0x0000FF : 0xFFFFFF);
        bitmap.pixels.insert(bitmap.pixels.end(),
                             {std::uint8_t(rgb >> 16), std::uint8_t(rgb >> 8), std::uint8_t(rgb), 255});
      }
    }
    return Texture::fromBitmapData(bitmap);
  }
};

// The software rasteriser cannot take a full-stage textured triangle; the layer draws such a picture in
// pieces that still meet without a seam.
class FullStageRenderTest : public SceneFixture {
 protected:
  FullStageRenderTest() : SceneFixture(682, 1024) {}
};

TEST_F(FullStageRenderTest, AFullStagePictureIsDrawnWholeWithoutSeams) {
  for (const double scale : {1.0, 1.5}) {
    // Drops the image of the previous scale, so each pass shows only its own.
    root()->removeChildren();
    auto image = std::make_shared<Image>(solidTexture(682, 1023, 0x3366CC));
    image->setScaleX(scale);
    image->setScaleY(scale);
    root()->addChild(image);
    const auto shot = scene_->capture();
    // Samples 33 rows by 24 columns. Rows stop at 1023 because at scale 1 the picture leaves the
    // last of the 1024 rows uncovered.
    for (int y = 0; y < 1023; y += 31)
      for (int x = 0; x < 682; x += 29) ASSERT_EQ(pixelAt(shot, x, y), 0x3366CCu) << x << "," << y << " at " << scale;
  }
}

TEST_F(RenderTest, AnImage) {
  auto image = std::make_shared<Image>(quarters());
  image->setX(8);
  image->setY(12);
  // At scale 2 the image covers x 8 to 40 and y 12 to 44. Pixel (12, 16) maps back to texel (2, 2)
  // in the red quarter and (36, 40) to (14, 14) in the white one, while (4, 4) lies outside.
  image->setScaleX(2);
  image->setScaleY(2);
  root()->addChild(image);
  const auto shot = scene_->capture();
  EXPECT_EQ(pixelAt(shot, 12, 16), 0xFF0000u);
  EXPECT_EQ(pixelAt(shot, 36, 40), 0xFFFFFFu);
  EXPECT_EQ(pixelAt(shot, 4, 4), 0x000000u);
  EXPECT_TRUE(matchesExpected(shot, "image"));
}

TEST_F(RenderTest, ATintedRotatedImage) {
  auto image = std::make_shared<Image>(solidTexture(30, 12, 0xFFFFFF));
  // The colour multiplies the texture, so on white it appears unchanged.
  image->setColor(0xFF8000);
  image->setX(30);
  image->setY(8);
  // At 30 degrees the lower left corner swings 12 * 0.5 = 6 to the left and the far end reaches
  // about x 56, so the whole image stays on the stage.
  image->setRotation(std::numbers::pi / 6);
  root()->addChild(image);
  EXPECT_TRUE(matchesExpected(scene_->capture(), "tinted_rotated"));
}

TEST_F(RenderTest, AlphaMultipliesDownTheTree) {
  auto outer = std::make_shared<Sprite>();
  auto inner = std::make_shared<Sprite>();
  outer->setAlpha(0.5);
  inner->setAlpha(0.5);
  auto half = std::make_shared<Quad>(20, 40, 0xFFFFFF);
  auto quarter = std::make_shared<Quad>(20, 40, 0xFFFFFF);
  quarter->setX(30);
  outer->addChild(half);
  outer->addChild(inner);
  // The quad two levels down gets 0.5 * 0.5 = 0.25, which turns white into about 64 over black.
  // Its sibling under the outer sprite alone gets 128.
  inner->addChild(quarter);
  root()->addChild(outer);
  const auto shot = scene_->capture();
  EXPECT_NEAR(static_cast<int>(pixelAt(shot, 10, 10) & 0xFF), 128, 3);
  EXPECT_NEAR(static_cast<int>(pixelAt(shot, 40, 10) & 0xFF), 64, 3);
  EXPECT_TRUE(matchesExpected(shot, "alpha_tree"));
}

TEST_F(RenderTest, AClipShowsItsCurrentFrame) {
  // The sheet starts all red, and the loop recolours columns 16 to 31 green and 32 to 47 blue, one
  // colour for each frame.
  platform::Bitmap sheet = solid(48, 16, 0xFF0000);
  for (int y = 0; y < 16; ++y) {
    for (int x = 16; x < 48; ++x) {
      auto* p = &sheet.pixels[(y * 48 + x) * 4];
      p[0] = x < 32 ? 0 : 0;
      p[1] = x < 32 ? 255 : 0;
      p[2] = x < 32 ? 0 : 255;
    }
  }
  // The entries are out of order on purpose of the check: the clip must play them by name, f_0
  // first, and not as listed.
  TextureAtlas atlas(Texture::fromBitmapData(sheet), R"(<TextureAtlas>
      <SubTexture name="f_2" x="32" y="0" width="16" height="16"/>
      <SubTexture name="f_0" x="0" y="0" width="16" height="16"/>
      <SubTexture name="f_1" x="16" y="0" width="16" height="16"/>
    </TextureAtlas>)");
  auto clip = std::make_shared<MovieClip>(atlas.getTextures("f_"), 10);
  clip->setX(24);
  clip->setY(24);
  root()->addChild(clip);
  // Without the clock the clip would not advance. At 10 frames a second each 100 ms step moves it
  // on by one, so two steps reach frame 2, the blue one.
  scene_->animationClock().add(clip);
  EXPECT_TRUE(matchesExpected(scene_->capture(), "clip_frame0"));
  frame(100);
  frame(100);
  EXPECT_EQ(clip->currentFrame(), 2u);
  EXPECT_TRUE(matchesExpected(scene_->capture(), "clip_frame2"));
}

TEST_F(RenderTest, TheBlurSoftensTheSubtreeAndCanBeTakenOff) {
  auto screen = std::make_shared<Sprite>();
  for (int i = 0; i < 4; ++i) {
    auto bar = std::make_shared<Quad>(8, 64, 0xFFFFFF);
    // The bars cover 0 to 7, 16 to 23, 32 to 39 and 48 to 55. Column 8 is thus the first dark one
    // after a bar, and 57 lies outside the subtree's bounds, so the blur has to spill past them.
    bar->setX(i * 16);
    screen->addChild(bar);
  }
  root()->addChild(screen);
  const auto sharp = scene_->capture();
  auto blur = std::make_shared<BlurFilter>(2, 2, 0.25);
  screen->setFilter(blur);
  EXPECT_EQ(screen->filter(), blur);
  const auto soft = scene_->capture();
  EXPECT_TRUE(matchesExpected(soft, "blur"));
  // The hard edges are gone: next to a bar, and beyond the last one, it is no longer black.
  for (int x : {8, 57}) {
    EXPECT_EQ(pixelAt(sharp, x, 32), 0x000000u);
    EXPECT_NE(pixelAt(soft, x, 32), 0x000000u);
  }
  // Removing the filter brings back the hard edges, and the same filter object can be attached
  // again afterwards.
  screen->setFilter(nullptr);
  EXPECT_EQ(pixelAt(scene_->capture(), 8, 32), 0x000000u);
  // Lost render targets are made again.
  screen->setFilter(blur);
  runtime_.runtime().hooks().restoreTargets();
  EXPECT_TRUE(matchesExpected(scene_->capture(), "blur"));
}

// A container that rebuilds its content when drawn, as the text field does.
class RedrawingSprite : public Sprite {
 public:
  explicit RedrawingSprite(unsigned rgb) : rgb_(rgb) {}
  void render(RenderSupport& support, const Matrix& matrix, double alpha) override {
    // The rebuild comes before the base call, so the new quad is drawn in this very pass. The
    // parent is walking its own children meanwhile and must cope with a child's subtree being
    // replaced.
    removeChildren();
    addChild(std::make_shared<Quad>(10, 10, rgb_));
    Sprite::render(support, matrix, alpha);
  }

 private:
  unsigned rgb_;
};

TEST_F(RenderTest, AChildMayRebuildItsSubtreeWhileItIsDrawn) {
  auto before = std::make_shared<Quad>(64, 64, 0x202020);
  auto field = std::make_shared<RedrawingSprite>(0x00FF00);
  auto after = std::make_shared<Quad>(4, 4, 0xFF0000);
  // Larger than the rebuilt quad of 10 by 10, so (20, 20) would be blue if the old content were
  // still drawn.
  field->addChild(std::make_shared<Quad>(30, 30, 0x0000FF));
  root()->addChild(before);
  root()->addChild(field);
  root()->addChild(after);
  const auto shot = scene_->capture();
  EXPECT_EQ(pixelAt(shot, 8, 8), 0x00FF00u);
  EXPECT_EQ(pixelAt(shot, 20, 20), 0x202020u);  // the old content is gone
  EXPECT_EQ(pixelAt(shot, 2, 2), 0xFF0000u);    // and the next sibling is still drawn
}

TEST_F(RenderTest, QuadsOfOneTextureAreBatchedIntoOneCall) {
  auto first = solidTexture(16, 16, 0xFF0000);
  auto second = solidTexture(16, 16, 0x00FF00);
  auto layer = [&](const TexturePtr& texture, int count) {
    auto sprite = std::make_shared<Sprite>();
    for (int i = 0; i < count; ++i) {
      // Each image gets its own region object, so batching has to go by the shared root texture
      // and not by the region.
      auto image = std::make_shared<Image>(Texture::fromTexture(texture, {0, 0, 4, 4}));
      image->setX(i);
      image->setAlpha(i % 2 ? 0.5 : 1);  // alpha travels per vertex
      sprite->addChild(image);
    }
    root()->addChild(sprite);
  };
  layer(first, 10);
  layer(second, 10);
  // The plain quad cannot join either batch, so it is the third call and also counts as the third
  // switch.
  root()->addChild(std::make_shared<Quad>(4, 4));
  frame();
  EXPECT_EQ(scene_->renderSupport().lastFrameDrawCalls(), 3);
  EXPECT_EQ(scene_->renderSupport().lastFrameTextureSwitches(), 3);
  // Batches follow drawing order. The quad and the second texture lie in between, so this image
  // cannot join the first batch.
  layer(first, 1);  // back to the first texture: one more switch
  frame();
  EXPECT_EQ(scene_->renderSupport().lastFrameDrawCalls(), 4);
  EXPECT_EQ(scene_->renderSupport().lastFrameTextureSwitches(), 4);
}

TEST_F(RenderTest, AScreenshotIsWrittenAsPng) {
  root()->addChild(std::make_shared<Image>(quarters()));
  const zandle::test::TempFolder folder;
  const auto path = folder.path() / "screenshot.png";
  ASSERT_TRUE(scene_->saveScreenshot(path.string()));
  SDL_Surface* loaded = IMG_Load(path.string().c_str());
  // Stops the test here on failure, because the lines below read through the pointer.
  ASSERT_NE(loaded, nullptr);
  // The file has the size of the stage, not that of the 16 by 16 picture.
  EXPECT_EQ(loaded->w, 64);
  EXPECT_EQ(loaded->h, 64);
  SDL_FreeSurface(loaded);
  // A path that cannot be written is reported by the return value, not by an exception.
  EXPECT_FALSE(scene_->saveScreenshot("/nonexistent-folder/shot.png"));
}

}  // namespace
}  // namespace zandle::display::test
