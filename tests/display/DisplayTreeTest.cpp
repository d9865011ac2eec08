/*
 * Checks the geometry and ownership of the display tree: measured bounds, sizes set through scale,
 * rotation, child order, disposal and the late arrival of the root. Objects are measured detached
 * or under the fixture's root, and the results are read straight after the setters, with no
 * drawing pass in between. The last test alone advances the runtime, because it waits for an
 * event.
 */
#include <gtest/gtest.h>

#include <numbers>

#include "SceneFixture.h"
#include "display/Button.h"
#include "display/Stage.h"

namespace zandle::display::test {
namespace {

class DisplayTreeTest : public SceneFixture {};

// In the box's own space the union runs from x 0 to 20 + 30 = 50 and from y -10 to -10 + 40 = 30,
// hence 50 by 40. Without the transparent quad the width would be 10; without the hidden one y
// would be 0 and the height 10.
TEST_F(DisplayTreeTest, BoundsAreTheUnionOfAllChildrenTransparentAndHiddenIncluded) {
  auto box = std::make_shared<Sprite>();
  auto visible = std::make_shared<Quad>(10, 10);
  auto transparent = std::make_shared<Quad>(30, 5);
  transparent->setAlpha(0);
  transparent->setX(20);
  auto hidden = std::make_shared<Quad>(4, 40);
  hidden->setVisible(false);
  hidden->setY(-10);
  box->addChild(visible);
  box->addChild(transparent);
  box->addChild(hidden);
  box->setX(100);

  // Measured in its own space, the box does not count its own x of 100.
  const Rectangle own = box->getBounds(box.get());
  EXPECT_DOUBLE_EQ(own.x, 0);
  EXPECT_DOUBLE_EQ(own.y, -10);
  EXPECT_DOUBLE_EQ(own.width, 50);
  EXPECT_DOUBLE_EQ(own.height, 40);
  // Width and height are read in the parent's space.
  root()->addChild(box);
  // The scale doubles the width from 50 to 100, but the left edge stays at 100 because the content
  // starts at local x 0.
  box->setScaleX(2);
  EXPECT_DOUBLE_EQ(box->width(), 100);
  EXPECT_DOUBLE_EQ(box->getBounds(root().get()).x, 100);
}

TEST_F(DisplayTreeTest, AButtonMeasuresWithItsLoweredLabel) {
  auto up = solidTexture(40, 20, 0x336699);
  auto button = std::make_shared<Button>(up, solidTexture(40, 20, 0x993366));
  auto label = std::make_shared<Quad>(40, 20);
  label->setAlpha(0);
  label->setTouchable(false);
  // The label covers y 5 to 25 and the up state 0 to 20, so together they are 25 high. Neither
  // alpha 0 nor being untouchable takes the label out of the measurement.
  label->setY(5);
  button->addChild(label);
  EXPECT_DOUBLE_EQ(button->width(), 40);
  EXPECT_DOUBLE_EQ(button->height(), 25);
}

TEST_F(DisplayTreeTest, SettingASizeStretchesByScale) {
  auto quad = std::make_shared<Quad>(64, 64);
  root()->addChild(quad);
  // An earlier scale must not leak into the new one: 200 is divided by the unscaled 64, giving
  // 3.125, and not by the current width of 192.
  quad->setScaleX(3);
  quad->setWidth(200);
  quad->setHeight(32);
  EXPECT_DOUBLE_EQ(quad->scaleX(), 200.0 / 64);
  EXPECT_DOUBLE_EQ(quad->scaleY(), 0.5);
  EXPECT_DOUBLE_EQ(quad->width(), 200);

  // A container is measured over its children.
  auto strip = std::make_shared<Sprite>();
  auto first = std::make_shared<Quad>(10, 4);
  auto second = std::make_shared<Quad>(10, 4);
  second->setX(10);
  strip->addChild(first);
  strip->addChild(second);
  strip->setHeight(12);
  EXPECT_DOUBLE_EQ(strip->scaleY(), 3);
  EXPECT_DOUBLE_EQ(strip->height(), 12);
}

TEST_F(DisplayTreeTest, PositiveRotationTurnsClockwiseAboutTheOrigin) {
  auto bar = std::make_shared<Quad>(100, 10);
  bar->setX(50);
  // A quarter turn takes local (x, y) to (-y, x), and then the position is added: (100, 0) becomes
  // (0, 100) and lands on (50, 100). The height of 10 therefore spans x 40 to 50. The checks allow
  // 1e-9 because the sine and cosine of a rounded pi / 2 are not exact.
  bar->setRotation(std::numbers::pi / 2);
  root()->addChild(bar);
  // The bar's length now points down the screen; its height lies to the left of x.
  const Point end = bar->localToGlobal({100, 0});
  EXPECT_NEAR(end.x, 50, 1e-9);
  EXPECT_NEAR(end.y, 100, 1e-9);
  const Rectangle bounds = bar->getBounds(root().get());
  EXPECT_NEAR(bounds.x, 40, 1e-9);
  EXPECT_NEAR(bounds.width, 10, 1e-9);
  EXPECT_NEAR(bounds.height, 100, 1e-9);
  const Point back = bar->globalToLocal(end);
  EXPECT_NEAR(back.x, 100, 1e-9);
  EXPECT_NEAR(back.y, 0, 1e-9);
}

TEST_F(DisplayTreeTest, ChildrenKeepOrderAndMoveBetweenParents) {
  auto a = std::make_shared<Quad>(1, 1), b = std::make_shared<Quad>(1, 1), back = std::make_shared<Quad>(1, 1);
  auto other = std::make_shared<Sprite>();
  root()->addChild(a);
  root()->addChild(b);
  // Inserting at 0 shifts the others up, so the order is back, a, b.
  root()->addChildAt(back, 0);
  EXPECT_EQ(root()->getChildAt(0), back);
  EXPECT_EQ(root()->getChildAt(2), b);
  root()->addChild(a);  // re-adding puts it on top
  EXPECT_EQ(root()->getChildAt(2), a);
  // A child has one parent at a time, so adding it here also takes it out of the root, which keeps
  // back and b.
  other->addChild(a);
  EXPECT_EQ(a->parent(), other.get());
  EXPECT_EQ(root()->numChildren(), 2u);
  // Without an argument the child is only detached, not disposed, and can be added again.
  a->removeFromParent();
  EXPECT_EQ(a->parent(), nullptr);
  EXPECT_FALSE(a->isDisposed());
  EXPECT_EQ(b->stage(), scene_->stage());
  EXPECT_EQ(a->stage(), nullptr);
}

TEST_F(DisplayTreeTest, DisposeIsRecursiveAndLeavesTexturesAlone) {
  auto texture = solidTexture(8, 8, 0xFF0000);
  auto panel = std::make_shared<Sprite>();
  auto inner = std::make_shared<Sprite>();
  auto picture = std::make_shared<Image>(texture);
  inner->addChild(picture);
  panel->addChild(inner);
  root()->addChild(panel);
  int heard = 0;
  auto listener = platform::makeListener([&](platform::Event&) { ++heard; });
  picture->addEventListener("probe", listener);

  // Passing true disposes the whole subtree, down to the picture two levels below. The texture may
  // be shared with other images, so it has to stay alive.
  panel->removeFromParent(true);
  EXPECT_TRUE(panel->isDisposed());
  EXPECT_TRUE(picture->isDisposed());
  EXPECT_EQ(panel->parent(), nullptr);
  EXPECT_FALSE(texture->isDisposed());
  EXPECT_NE(texture->handle(), nullptr);
  picture->dispatchEventType("probe");
  EXPECT_EQ(heard, 0);
  // The texture still draws in a new picture.
  auto again = std::make_shared<Image>(texture);
  EXPECT_DOUBLE_EQ(again->width(), 8);
}

TEST_F(DisplayTreeTest, TheRootIsAnnouncedOnTheTurnAfterCreation) {
  // The fixture's scene already has its root, so a fresh one is needed to see the moment before.
  scene_.reset();
  auto scene = Scene::create(runtime_.runtime());
  int created = 0;
  auto listener = platform::makeListener([&](platform::Event&) {
    ++created;
    EXPECT_NE(scene->root(), nullptr);
  });
  // The listener must be in place before the turn that makes the root, or the event would be
  // missed.
  scene->addEventListener(Scene::ROOT_CREATED, listener);
  EXPECT_EQ(scene->root(), nullptr);
  frame();
  EXPECT_EQ(created, 1);
  EXPECT_EQ(scene->root()->parent(), scene->stage().get());
  EXPECT_EQ(scene->stage()->stageWidth(), 64);
  EXPECT_DOUBLE_EQ(scene->viewport().height, 64);
}

}  // namespace
}  // namespace zandle::display::test
