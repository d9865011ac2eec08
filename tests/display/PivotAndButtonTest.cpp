/*
 * Covers the pivot of display objects and the touch behaviour of buttons. Touches are fed straight
 * into the runtime's input and the button's state is read right after them, with no turn in
 * between. Its look is checked through pixels of a capture, and the trigger event is counted by a
 * listener. The button tests share one button, whose state carries over from step to step within a
 * test.
 */
#include <gtest/gtest.h>

#include <numbers>

#include "display/Button.h"
#include "display/SceneFixture.h"

namespace zandle::display::test {
namespace {

using platform::MouseCursor;

class PivotTest : public SceneFixture {};

TEST_F(PivotTest, ThePivotMovesTheObjectBeforeScaleAndRotationAndBoundsAndHitsFollow) {
  auto quad = std::make_shared<Quad>(10, 20);
  quad->setPivotX(5);
  quad->setPivotY(10);
  quad->setX(30);
  quad->setY(30);
  root()->addChild(quad);
  struct Case {
    double scale, rotation;
    Rectangle bounds;
  };
  // A local point lands at position + rotation of scale * (point - pivot). At scale 2 the left
  // edge is 30 + 2 * (0 - 5) = 20 and the top 30 + 2 * (0 - 10) = 10. After a quarter turn the 10
  // by 20 quad is 20 by 10 around (30, 30), so it starts at (20, 25).
  const Case cases[] = {
      {1, 0, {25, 20, 10, 20}},
      {2, 0, {20, 10, 20, 40}},
      {1, std::numbers::pi / 2, {20, 25, 20, 10}},
  };
  for (const auto& c : cases) {
    // The sum differs for each case (1, 2 and about 2.57), so a failure can be told apart by it.
    SCOPED_TRACE(c.scale + c.rotation);
    quad->setScaleX(c.scale);
    quad->setScaleY(c.scale);
    quad->setRotation(c.rotation);
    const Rectangle bounds = quad->getBounds(root().get());
    EXPECT_NEAR(bounds.x, c.bounds.x, 1e-9);
    EXPECT_NEAR(bounds.y, c.bounds.y, 1e-9);
    EXPECT_NEAR(bounds.width, c.bounds.width, 1e-9);
    EXPECT_NEAR(bounds.height, c.bounds.height, 1e-9);
    // The pivot lands on the position whatever the scale and rotation.
    const Point pivot = quad->localToGlobal({5, 10});
    EXPECT_NEAR(pivot.x, 30, 1e-9);
    EXPECT_NEAR(pivot.y, 30, 1e-9);
    // One unit inside the corner hits the quad and one unit past the right edge hits nothing, so
    // hit testing follows the same transform as the bounds.
    EXPECT_EQ(root()->hitTest({c.bounds.x + 1, c.bounds.y + 1}), quad);
    EXPECT_EQ(root()->hitTest({c.bounds.right() + 1, c.bounds.y + 1}), nullptr);
  }
}

class ButtonTest : public SceneFixture {
 protected:
  ButtonTest() {
    // White is the up state and blue the down state, so a captured pixel tells which one is shown.
    // The button covers 10 to 30 on both axes, and (20, 20) is its middle.
    button_ = std::make_shared<Button>(solidTexture(20, 20, 0xFFFFFF), solidTexture(20, 20, 0x0000FF));
    button_->setX(10);
    button_->setY(10);
    root()->addChild(button_);
    onTriggered_ = platform::makeListener([this](platform::Event&) { ++triggered_; });
    button_->addEventListener(Button::TRIGGERED, onTriggered_);
  }
  // A full tap on one spot, which triggers an enabled button once.
  void press() {
    touch(TouchPhase::Began, 20, 20);
    touch(TouchPhase::Ended, 20, 20);
  }
  MouseCursor cursor() { return runtime_.backend().mouseCursor(); }

  std::shared_ptr<Button> button_;
  platform::Listener onTriggered_;
  int triggered_ = 0;
};

TEST_F(ButtonTest, ADisabledButtonIgnoresTouchesAndDrawsAtItsDisabledAlpha) {
  button_->setEnabled(false);
  press();
  EXPECT_EQ(triggered_, 0);
  EXPECT_FALSE(button_->isDown());
  const platform::Bitmap faded = scene_->capture();
  // The pixel at the button's middle; each has four bytes, red first.
  const auto* pixel = &faded.pixels[(20 * faded.width + 20) * 4];
  EXPECT_NEAR(pixel[0], 128, 3);  // white at 0.5 over black

  // The new alpha shows in the next capture although the button was already disabled when it was
  // set.
  button_->setAlphaWhenDisabled(1);
  EXPECT_GT(scene_->capture().pixels[(20 * faded.width + 20) * 4], 250);

  button_->setEnabled(true);
  press();
  EXPECT_EQ(triggered_, 1);
}

TEST_F(ButtonTest, DisablingAPressedButtonLetsItGoUpWithoutTriggering) {
  touch(TouchPhase::Began, 20, 20);
  EXPECT_TRUE(button_->isDown());
  // The button goes up at once, without waiting for the touch to end, and the later end of that
  // touch must not count as a tap.
  button_->setEnabled(false);
  EXPECT_FALSE(button_->isDown());
  touch(TouchPhase::Ended, 20, 20);
  EXPECT_EQ(triggered_, 0);
}

TEST_F(ButtonTest, ANewUpStateShowsAtOnceUnlessTheButtonIsDown) {
  const auto red = solidTexture(20, 20, 0xFF0000);
  touch(TouchPhase::Began, 20, 20);
  // The new texture is stored now but must not replace the down state under the finger. Blue at
  // 255 rules out red being shown yet.
  button_->setUpState(red);
  EXPECT_EQ(button_->upState(), red);
  EXPECT_EQ(scene_->capture().pixels[(20 * 64 + 20) * 4 + 2], 255);  // still the blue down state
  touch(TouchPhase::Ended, 20, 20);
  const auto shown = scene_->capture();
  EXPECT_EQ(shown.pixels[(20 * 64 + 20) * 4], 255);
  // Both white and the blue down state have blue at 255, so 0 here proves that the new red is
  // drawn.
  EXPECT_EQ(shown.pixels[(20 * 64 + 20) * 4 + 2], 0);
}

TEST_F(ButtonTest, TheHandCursorShowsOnlyDuringATouchOnAnEnabledButtonThatWantsIt) {
  struct Case {
    const char* name;
    bool enabled, useHand;
    MouseCursor duringTouch;
  };
  const Case cases[] = {
      {"enabled", true, true, MouseCursor::Hand},
      {"no hand", true, false, MouseCursor::Auto},
      {"disabled", false, true, MouseCursor::Auto},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    button_->setEnabled(c.enabled);
    button_->setUseHandCursor(c.useHand);
    touch(TouchPhase::Began, 20, 20);
    EXPECT_EQ(cursor(), c.duringTouch);
    // The move stays inside the button, so the cursor must not change until the touch ends. Ending
    // it also leaves a clean start for the next case.
    touch(TouchPhase::Moved, 22, 22);
    EXPECT_EQ(cursor(), c.duringTouch);
    touch(TouchPhase::Ended, 22, 22);
    EXPECT_EQ(cursor(), MouseCursor::Auto);
  }
}

// A subclass may decide, touch by touch, whether the button takes it.
class GatedButton : public Button {
 public:
  using Button::Button;

 protected:
  // The limit is exclusive: x 15 enables the button, while 20 and above disable it. The hook has
  // to run before the enabled check, or a button it had once disabled could never come back.
  void prepareTouch(const Touch& touch) override { setEnabled(touch.globalX() < 20); }
};

TEST_F(ButtonTest, APrepareHookDecidesBeforeTheButtonReactsToATouch) {
  auto gated = std::make_shared<GatedButton>(solidTexture(20, 20, 0xFFFFFF));
  gated->setX(10);
  gated->setY(40);
  root()->addChild(gated);
  int count = 0;
  auto onGated = platform::makeListener([&](platform::Event&) { ++count; });
  gated->addEventListener(Button::TRIGGERED, onGated);
  // x 25 lies inside the button, which spans 10 to 30, so it is the hook and not a miss that
  // refuses this touch.
  touch(TouchPhase::Began, 25, 45);
  touch(TouchPhase::Ended, 25, 45);
  EXPECT_EQ(count, 0);
  EXPECT_FALSE(gated->enabled());
  // The next touch inside is taken although the button was disabled when it began.
  touch(TouchPhase::Began, 15, 45);
  touch(TouchPhase::Ended, 15, 45);
  EXPECT_EQ(count, 1);
}

}  // namespace
}  // namespace zandle::display::test
