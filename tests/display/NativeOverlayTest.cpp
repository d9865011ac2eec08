/*
 * Draws native objects from the runtime's own stage over a scene and reads single pixels of the
 * capture to see which layer won. The scene is solid blue, so blue means that no native object
 * covers that place. One set of objects is carried through a context loss, a tween and a removal,
 * so each step depends on the state left by the one before.
 */
#include <gtest/gtest.h>

#include "ImageCompare.h"
#include "SceneFixture.h"
#include "display/NativeBitmap.h"
#include "display/NativeSprite.h"

namespace zandle::display::test {
namespace {

class NativeOverlayTest : public SceneFixture {};

TEST_F(NativeOverlayTest, BitmapsAndFillsDrawAboveTheSceneThroughTheirContainers) {
  root()->addChild(std::make_shared<Quad>(64, 64, 0x0000FF));
  auto view = std::make_shared<NativeSprite>();
  auto splash = std::make_shared<NativeSprite>();
  splash->fillRect(0, 0, 32, 64, 0xFFFFFF);
  auto logo = std::make_shared<NativeBitmap>(std::make_shared<const platform::Bitmap>(solid(4, 4, 0xFF0000)));
  logo->x = 40;
  logo->y = 8;
  // Only the x scale changes, to 16 / 4 = 4, and the height stays 4. With the container at x 2 the
  // logo covers x 42 to 58 and y 8 to 12, so (50, 10) is red and (50, 20) is not.
  logo->setWidth(16);  // stretches by scale
  EXPECT_DOUBLE_EQ(logo->scaleX, 4);
  view->addChild(logo);
  view->addChildAt(splash, 0);  // at the back
  view->x = 2;
  runtime_.stage()->addChild(view);

  auto shot = scene_->capture();
  EXPECT_EQ(pixelAt(shot, 10, 10), 0xFFFFFFu);
  EXPECT_EQ(pixelAt(shot, 1, 10), 0x0000FFu);  // the container is moved by 2
  EXPECT_EQ(pixelAt(shot, 50, 10), 0xFF0000u);
  EXPECT_EQ(pixelAt(shot, 50, 20), 0x0000FFu);
  // The children span 0 to 40 + 16 = 56; the container's own x is not part of its width.
  EXPECT_DOUBLE_EQ(view->width(), 56);
  // After a lost context the overlay's pictures are uploaded again.
  scene_->simulateContextLoss();
  EXPECT_EQ(pixelAt(scene_->capture(), 50, 10), 0xFF0000u);

  // The tweening library moves native objects too.
  splash->alpha = 1;
  scene_->tweener().to(splash, 0.1, {{"alpha", 0}});
  frame(0);
  // 200 ms carries the 0.1 s tween past its end, so alpha is exactly 0.
  frame(200);
  EXPECT_DOUBLE_EQ(splash->alpha, 0);
  shot = scene_->capture();
  EXPECT_EQ(pixelAt(shot, 10, 10), 0x0000FFu);
  view->removeChild(logo);
  EXPECT_FALSE(view->contains(logo.get()));
  EXPECT_EQ(pixelAt(scene_->capture(), 50, 10), 0x0000FFu);
}

}  // namespace
}  // namespace zandle::display::test
