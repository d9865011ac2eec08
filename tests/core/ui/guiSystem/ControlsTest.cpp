/*
 * Plays touches and direct calls against the GUI controls and checks presses, colliders, cloning,
 * the focus picture and text read as numbers. A press test puts its control under root_, sends
 * points through touch() into the runtime's input, then reads the control's state and the pictures
 * in its contents. countTriggers() ties a control to the shared counter triggered_, so a test that
 * loops over cases has to zero the counter and empty root_ itself. The clone and focus tests send
 * no touches and look at the object tree alone.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "core/ui/guiSystem/CircleCollider.h"
#include "core/ui/guiSystem/GuiFixture.h"
#include "core/ui/guiSystem/UIButton.h"
#include "core/ui/guiSystem/UICustomButton.h"
#include "core/ui/guiSystem/UIImage.h"
#include "core/ui/guiSystem/UIText.h"
#include "display/Button.h"
#include "display/Quad.h"

namespace zandle::core::ui::guiSystem::test {
namespace {

using display::TouchPhase;
using platform::MouseCursor;

class ControlsTest : public GuiFixture {
 protected:
  // Points are in the scene's coordinates, not the control's: with a button at (100, 100), a touch
  // at (150, 120) lands on the button's own point (50, 20).
  void touch(TouchPhase phase, double x, double y) { runtime_.runtime().input().touch(phase, x, y); }
  // Counts "triggered" from a control.
  void countTriggers(const ControlPtr& control) {
    onTriggered_ = platform::makeListener([this](platform::Event&) { ++triggered_; });
    control->addEventListener(display::Button::TRIGGERED, onTriggered_);
  }
  MouseCursor cursor() { return runtime_.backend().mouseCursor(); }

  // Replaced on each countTriggers() call, so it holds just the latest listener. The listener
  // captures the fixture and adds to triggered_, whichever control sent the event.
  platform::Listener onTriggered_;
  int triggered_ = 0;
};

// A 100x50 button at (100, 100); with a down state the press swaps it, without one it shrinks.
TEST_F(ControlsTest, CustomButtonPresses) {
  struct Step {
    TouchPhase phase;
    double x, y;
  };
  // The steps must not be empty: the test takes the front one as the press, checks the pressed
  // look, and then plays the rest.
  struct Case {
    const char* name;
    bool withDownState;
    bool enabled;
    std::vector<Step> steps;  // all but the last; the last is the release
    Step release;
    int triggered;
  };
  // The button covers x 100 to 200 and y 100 to 150. A move to x 250 is 50 past the right edge and
  // still counts; 251 is one too far, and y 49 is 51 above the top. Both far drags end with a
  // release at (150, 120), back inside, and still expect 0, so leaving the margin ends the press
  // for good.
  const std::vector<Case> cases = {
      {"released inside", true, true, {{TouchPhase::Began, 150, 120}}, {TouchPhase::Ended, 160, 130}, 1},
      {"dragged 50 outside",
       true,
       true,
       {{TouchPhase::Began, 150, 120}, {TouchPhase::Moved, 250, 120}},
       {TouchPhase::Ended, 250, 120},
       1},
      {"dragged 51 outside",
       true,
       true,
       {{TouchPhase::Began, 150, 120}, {TouchPhase::Moved, 251, 120}},
       {TouchPhase::Ended, 150, 120},
       0},
      {"dragged 51 above",
       true,
       true,
       {{TouchPhase::Began, 150, 120}, {TouchPhase::Moved, 150, 49}},
       {TouchPhase::Ended, 150, 120},
       0},
      {"no down state", false, true, {{TouchPhase::Began, 150, 120}}, {TouchPhase::Ended, 150, 120}, 1},
      {"disabled", true, false, {{TouchPhase::Began, 150, 120}}, {TouchPhase::Ended, 150, 120}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Takes away the previous case's button, which sits at the same place and would otherwise
    // remain under the new one.
    root_->removeChildren();
    triggered_ = 0;
    auto up = std::make_shared<display::Quad>(100, 50);
    auto down = c.withDownState ? std::make_shared<display::Quad>(100, 50, 0xFF0000) : nullptr;
    auto button = UICustomButton::create("b", &context_, up, "", down);
    button->setX(100);
    button->setY(100);
    button->setEnabled(c.enabled);
    root_->addChild(button);
    countTriggers(button);

    // Only the press is sent here, so that the pressed look can be checked before a move or the
    // release changes it.
    touch(c.steps.front().phase, c.steps.front().x, c.steps.front().y);
    if (c.enabled) {
      EXPECT_TRUE(button->isDown());
      const auto& contents = button->contents();
      if (c.withDownState) {
        EXPECT_EQ(contents->getChildAt(0), down);
        EXPECT_EQ(contents->scaleX(), 1);
      } else {
        // Shrunk about its centre.
        EXPECT_DOUBLE_EQ(contents->scaleX(), 0.9);
        // A 100x50 picture at scale 0.9 is 90x45, so half of the lost size is added on each axis:
        // (100 - 90) / 2 = 5 and (50 - 45) / 2 = 2.5.
        EXPECT_DOUBLE_EQ(contents->x(), 5);
        EXPECT_DOUBLE_EQ(contents->y(), 2.5);
      }
    } else {
      EXPECT_FALSE(button->isDown());
      // The fading is on the contents, not on the button itself.
      EXPECT_DOUBLE_EQ(button->contents()->alpha(), 0.5);
    }
    // Starts at 1 because the press at index 0 has been sent already.
    for (std::size_t i = 1; i < c.steps.size(); ++i) touch(c.steps[i].phase, c.steps[i].x, c.steps[i].y);
    touch(c.release.phase, c.release.x, c.release.y);
    EXPECT_EQ(triggered_, c.triggered);
    // The same resting look is expected after a release, a cancelled drag and a press on a
    // disabled button: up picture, full size, no offset.
    EXPECT_FALSE(button->isDown());
    EXPECT_EQ(button->contents()->getChildAt(0), up);
    EXPECT_EQ(button->contents()->scaleX(), 1);
    EXPECT_EQ(button->contents()->x(), 0);
  }
}

TEST_F(ControlsTest, ACustomButtonShowsTheHandWhileTouchedAndKeepsItsTextInTheContents) {
  auto button = UICustomButton::create("b", &context_, std::make_shared<display::Quad>(100, 50), "Play");
  root_->addChild(button);
  ASSERT_NE(button->textField(), nullptr);
  EXPECT_EQ(button->textField()->parent(), button->contents().get());
  // No text bounds were given, so the field takes the width of the 100 wide up picture.
  EXPECT_DOUBLE_EQ(button->textField()->width(), 100);
  // The field lies over the picture, so it must not take touches meant for the button.
  EXPECT_FALSE(button->textField()->touchable());
  touch(TouchPhase::Began, 10, 10);
  EXPECT_EQ(cursor(), MouseCursor::Hand);
  touch(TouchPhase::Ended, 10, 10);
  EXPECT_EQ(cursor(), MouseCursor::Auto);
  button->setUseHandCursor(false);
  touch(TouchPhase::Began, 10, 10);
  EXPECT_EQ(cursor(), MouseCursor::Auto);
  touch(TouchPhase::Ended, 10, 10);

  // Empty text takes the field out of the contents but does not destroy it: the bounds set below
  // still reach the same field.
  button->setText("");
  EXPECT_EQ(button->textField()->parent(), nullptr);
  EXPECT_EQ(button->text(), "");
  button->setTextBounds({10, 5, 80, 40});
  EXPECT_DOUBLE_EQ(button->textField()->x(), 10);
  EXPECT_DOUBLE_EQ(button->textField()->width(), 80);
  EXPECT_THROW(UICustomButton::create("none", &context_, nullptr), std::invalid_argument);
  // The check above proves only the exception's type; this second call is needed to read its
  // message.
  try {
    UICustomButton::create("none", &context_, nullptr);
  } catch (const std::invalid_argument& error) {
    EXPECT_STREQ(error.what(), "Texture cannot be null");
  }
}

TEST_F(ControlsTest, TheCircleColliderTestsPointsAboutItsCentre) {
  const CircleCollider circle(10);
  EXPECT_TRUE(circle.hitTestPoint({0, 0}));
  // 6 * 6 + 8 * 8 = 100, exactly the radius squared, so the edge belongs to the circle. The next
  // point gives 7.2 * 7.2 * 2 = 103.68 and is outside, though each coordinate alone is below 10.
  EXPECT_TRUE(circle.hitTestPoint({6, 8}));  // on the edge
  EXPECT_FALSE(circle.hitTestPoint({7.2, 7.2}));
  // The base collider has no shape and refuses even its own origin.
  EXPECT_FALSE(BaseCollider().hitTestPoint({0, 0}));
}

TEST_F(ControlsTest, AButtonWithACircleColliderCountsPressesInsideTheCircleOnly) {
  const auto texture = textures_->getTextureInAtlas("chip");  // 20x10
  auto button = UIButton::create("b", &context_, texture);
  button->setX(100);
  button->setY(100);
  root_->addChild(button);
  countTriggers(button);
  // The collider is put at the middle of the 20x10 picture, hence (10, 5) below.
  button->addCircleCollider(5);
  EXPECT_EQ(button->collider()->x, 10);
  EXPECT_EQ(button->collider()->y, 5);
  EXPECT_EQ(button->alphaWhenDisabled(), 1);
  EXPECT_FALSE(button->button()->useHandCursor());

  // In the button's coordinates this is (1, 1), which is 9 and 4 away from the centre: 81 + 16 =
  // 97, more than 5 * 5 = 25. The refused press also leaves the button disabled, and the press at
  // the centre enables it again.
  touch(TouchPhase::Began, 101, 101);  // a corner: outside the circle
  touch(TouchPhase::Ended, 101, 101);
  EXPECT_EQ(triggered_, 0);
  EXPECT_FALSE(button->enabled());
  touch(TouchPhase::Began, 110, 105);  // the centre
  touch(TouchPhase::Ended, 110, 105);
  EXPECT_EQ(triggered_, 1);
  EXPECT_TRUE(button->enabled());
}

TEST_F(ControlsTest, ClonesCopyPlacementAndTheirOwnKindOfContent) {
  const auto texture = textures_->getTextureInAtlas("chip");
  auto image = std::make_shared<UIImage>("image", &context_, std::make_shared<display::Image>(texture));
  image->setX(3);
  image->setY(4);
  image->setScaleX(2);
  image->setRotation(0.5);
  auto text = std::make_shared<UIText>("text", UITextFormat(50, 20, "first"), &context_);
  text->setText("changed");
  image->addChild(text);

  // A shallow clone gets its own image object, which shares the texture, and takes over name,
  // position, scale and rotation, but none of the child controls.
  const auto shallow = std::dynamic_pointer_cast<UIImage>(image->clone(&context_, false));
  ASSERT_NE(shallow, nullptr);
  EXPECT_EQ(shallow->name(), "image");
  EXPECT_NE(shallow->image(), image->image());
  EXPECT_EQ(shallow->image()->texture(), texture);
  EXPECT_EQ(shallow->x(), 3);
  EXPECT_EQ(shallow->y(), 4);
  EXPECT_EQ(shallow->scaleX(), 2);
  EXPECT_EQ(shallow->rotation(), 0.5);
  EXPECT_EQ(shallow->getChildControl("text"), nullptr);

  const auto deep = std::dynamic_pointer_cast<UIImage>(image->clone(&context_, true));
  const auto textCopy = std::dynamic_pointer_cast<UIText>(deep->getChildControl("text"));
  ASSERT_NE(textCopy, nullptr);
  EXPECT_EQ(textCopy->text(), "first");  // from the format, not the current text

  auto button = UIButton::create("button", &context_, texture, textures_->getTextureInAtlas("line"),
                                 UITextFormat(0, 0, "Go", "Main-big-white", 30, 0xFF));
  const auto buttonCopy = std::dynamic_pointer_cast<UIButton>(button->clone(&context_, false));
  ASSERT_NE(buttonCopy, nullptr);
  EXPECT_EQ(buttonCopy->upState(), texture);
  EXPECT_EQ(buttonCopy->button()->downState(), texture);  // no down texture
  EXPECT_EQ(buttonCopy->text(), "Go");
  EXPECT_EQ(buttonCopy->label()->fontName(), "main-big-white");  // the field keeps font names in lower case
  // A plain Control gives null instead of a copy, even when a deep clone is asked for, so the
  // result of clone() needs a check.
  EXPECT_EQ(std::make_shared<Control>("plain", &context_)->clone(&context_, true), nullptr);
}

TEST_F(ControlsTest, FocusImageChildControlsAndTextAsNumbers) {
  auto focus = std::make_shared<display::Quad>(5, 5);
  auto control = std::make_shared<Control>("c", &context_, focus);
  // Handing over the focus picture does not add it: it is a child only while the control is
  // focused, and then the last one, so it is drawn on top.
  EXPECT_EQ(focus->parent(), nullptr);
  auto child = std::make_shared<UIText>("n", UITextFormat(10, 10, "42"), &context_);
  control->addChild(child);
  control->focused(true);
  EXPECT_EQ(control->getChildAt(control->numChildren() - 1), focus);
  control->focused(false);
  EXPECT_EQ(focus->parent(), nullptr);
  EXPECT_EQ(control->getChildControl("n"), child);
  EXPECT_EQ(control->getChildControl("missing"), nullptr);
  EXPECT_EQ(child->intFormatText(), 42);
  child->setIntFormatText(-7);
  EXPECT_EQ(child->text(), "-7");
  // Text that is not a number reads as 0 and does not throw.
  child->setText("x");
  EXPECT_EQ(child->intFormatText(), 0);

  auto image =
      std::make_shared<UIImage>("i", &context_, std::make_shared<display::Image>(textures_->getTextureInAtlas("chip")));
  EXPECT_FALSE(image->enabled());
  EXPECT_EQ(image->numChildren(), 1u);
  // enabled() is already false here while the picture is still shown; the call takes the picture
  // out all the same, so it acts even when the flag stays as it was.
  image->setEnabled(false);
  EXPECT_EQ(image->numChildren(), 0u);
  control->destroy();
  EXPECT_EQ(control->numChildren(), 0u);
}

}  // namespace
}  // namespace zandle::core::ui::guiSystem::test
