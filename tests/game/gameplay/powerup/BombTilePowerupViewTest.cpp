/*
 * Exercises the bomb button: its pictures and counter, the stock count that switches between them,
 * and the drag it reports to a controller. The fixture builds the view for a given factor and
 * attaches a recorder, which turns each controller call into a line of text. Tests then send
 * touches, through the stage or straight to the button, and compare the whole log, so a missing,
 * extra or misordered call fails.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "display/TouchEvent.h"
#include "game/gameplay/powerup/BombTilePowerupView.h"
#include "game/support/ViewFixture.h"

namespace zandle::game::testing {
namespace {

using ::testing::ElementsAre;

// Writes each callback as one string, so a single ordered comparison covers the kind of call, its
// coordinates and the button passed.
struct DragRecorder : ITilePowerupViewController {
  void onStartPowerupDrag(ITilePowerupView& button) override { log.push_back(std::string("start") + by(button)); }
  void onEndPowerupDrag(ITilePowerupView& button) override { log.push_back(std::string("end") + by(button)); }
  void onPowerupMove(int x, int y, ITilePowerupView& button) override {
    log.push_back("move " + std::to_string(x) + "," + std::to_string(y) + by(button));
  }
  // Adds nothing when the reported button is the expected one. Otherwise the suffix makes the log
  // comparison fail with a readable reason.
  const char* by(ITilePowerupView& button) const { return &button == expected ? "" : " (another button)"; }
  ITilePowerupView* expected = nullptr;
  std::vector<std::string> log;
};

class BombButtonTest : public ::testing::Test {
 protected:
  // Must run first in each test, since fixture and button are null until then. The recorder learns
  // the button's address here, before any touch can be reported.
  void make(int f = 1) {
    fixture = std::make_unique<ViewFixture>(f);
    button = core::game::BaseTouchableGameObjectView::create<BombTilePowerupView>(fixture->textures, f);
    recorder->expected = button.get();
    button->setController(recorder);
  }
  std::unique_ptr<ViewFixture> fixture;
  std::shared_ptr<BombTilePowerupView> button;
  std::shared_ptr<DragRecorder> recorder = std::make_shared<DragRecorder>();
};

TEST_F(BombButtonTest, PicturesAndCounterUnderThem) {
  make(2);
  ASSERT_EQ(button->numChildren(), 3u);
  EXPECT_EQ(button->background()->texture(), fixture->textures->getTextureInAtlas("BombPowerup"));
  EXPECT_EQ(button->disabledImage()->texture(), fixture->textures->getTextureInAtlas("BombPowerupDisabled"));
  // Until the first setting both pictures show.
  EXPECT_TRUE(button->background()->visible());
  EXPECT_TRUE(button->disabledImage()->visible());
  // Before any setCount the text is a bare "0"; the "x 3" form appears once a count is set. The
  // sizes below hold for factor 2.
  const auto& counter = *button->counter();
  EXPECT_EQ(counter.text(), "0");
  EXPECT_EQ(counter.fontName(), "main-big-blue");  // font names are kept lower-cased
  EXPECT_DOUBLE_EQ(counter.fontSize(), 70);
  EXPECT_EQ(counter.color(), 0xFFFFFFu);
  EXPECT_EQ(counter.hAlign(), "center");
  EXPECT_EQ(counter.vAlign(), "center");
  EXPECT_DOUBLE_EQ(counter.y(), 200);
  EXPECT_DOUBLE_EQ(button->counter()->height(), 120);
  EXPECT_DOUBLE_EQ(button->counter()->width(), 200);
}

TEST_F(BombButtonTest, TheCountSetsTheStateAndApplyCountsDown) {
  make();
  button->setCount(3);
  EXPECT_TRUE(button->enabled());
  EXPECT_TRUE(button->counter()->visible());
  EXPECT_EQ(button->counter()->text(), "x 3");
  EXPECT_TRUE(button->background()->visible());
  EXPECT_FALSE(button->disabledImage()->visible());
  // Each successful apply takes one from the stock: 3 becomes 1 after two calls, and the third
  // reaches 0, which swaps the pictures and hides the counter. A fourth call returns false and
  // leaves the count at 0.
  EXPECT_TRUE(button->apply());
  EXPECT_TRUE(button->apply());
  EXPECT_EQ(button->counter()->text(), "x 1");
  EXPECT_TRUE(button->apply());
  EXPECT_FALSE(button->enabled());
  EXPECT_FALSE(button->counter()->visible());
  EXPECT_FALSE(button->background()->visible());
  EXPECT_TRUE(button->disabledImage()->visible());
  EXPECT_FALSE(button->apply());
  EXPECT_EQ(button->count(), 0);

  // A negative count is stored as 0.
  button->setCount(-2);
  EXPECT_EQ(button->count(), 0);
  EXPECT_FALSE(button->enabled());
}

TEST_F(BombButtonTest, ADragReportsStartMovesAndEndInStagePixelsEvenWhenDisabled) {
  make(2);
  auto panel = std::make_shared<display::Sprite>();
  panel->setScaleX(0.5);
  panel->setScaleY(0.5);
  panel->setX(30);
  fixture->root()->addChild(panel);
  panel->addChild(button);
  // The panel halves its children and sits at x 30, so the left edge lands at 606 * 0.5 + 30 = 333
  // and the top at 16 * 0.5 = 8.
  button->setX(303 * 2);
  button->setY(8 * 2);
  button->setCount(0);
  button->setEnabled(false);
  // The button covers stage x 333..383 and y 8..58.
  fixture->touch(platform::TouchPhase::Began, 350, 30);
  EXPECT_TRUE(button->isInUse());
  // Both moves lie outside the button and are still reported, because the drag began on it.
  // Fractions are cut off, not rounded: 400.7 becomes 400.
  fixture->touch(platform::TouchPhase::Moved, 400.7, 120.2);
  fixture->touch(platform::TouchPhase::Moved, 10.9, 900.5);
  fixture->touch(platform::TouchPhase::Ended, 10.9, 900.5);
  EXPECT_FALSE(button->isInUse());
  EXPECT_THAT(recorder->log, ElementsAre("start", "move 400,120", "move 10,900", "end"));
}

TEST_F(BombButtonTest, ASecondBeganWhileInUseCallsNothing) {
  make();
  fixture->root()->addChild(button);
  auto send = [&](platform::TouchPhase phase) {
    // Dispatches directly to the button, so the order of phases is entirely up to the test.
    display::TouchEvent event({display::Touch(1, phase, 5, 5, {button})});
    button->dispatchEvent(event);
  };
  send(platform::TouchPhase::Began);
  send(platform::TouchPhase::Began);
  send(platform::TouchPhase::Ended);
  // The first end already cleared the in-use state, so this one must not report a second end.
  send(platform::TouchPhase::Ended);
  EXPECT_THAT(recorder->log, ElementsAre("start", "end"));
}

TEST_F(BombButtonTest, WithoutAControllerTheInUseFlagStillChanges) {
  make();
  button->setController({});
  fixture->root()->addChild(button);
  fixture->touch(platform::TouchPhase::Began, 20, 20);
  EXPECT_TRUE(button->isInUse());
  fixture->touch(platform::TouchPhase::Ended, 20, 20);
  EXPECT_FALSE(button->isInUse());
  EXPECT_TRUE(recorder->log.empty());
}

}  // namespace
}  // namespace zandle::game::testing
