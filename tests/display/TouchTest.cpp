/*
 * Drives a small display tree with simulated touches and key presses, and checks which objects
 * hear them, in what order and in which coordinates. The fixture nests panel, board and tile under
 * the scene's root and gives those three a listener that writes "object:phase:target" strings into
 * heard_. Tests compare heard_ with the expected bubbling order, or attach a probe listener of
 * their own. A touch stays active until its Ended sample, so a test that runs several touches in
 * turn closes each one before it begins the next.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SceneFixture.h"
#include "display/Button.h"
#include "display/KeyboardEvent.h"
#include "display/Stage.h"
#include "display/TouchEvent.h"

namespace zandle::display::test {
namespace {

using platform::Event;
using platform::Listener;
using platform::makeListener;

// A board of 64×64 stage pixels: a panel holding a board holding one tile at (10, 10).
class TouchTest : public SceneFixture {
 protected:
  TouchTest() {
    panel_->setName("panel");
    board_->setName("board");
    tile_->setName("tile");
    board_->addChild(std::make_shared<Quad>(64, 64));  // the board's background takes touches too
    // The tile goes in after the background so that it lies on top and takes the hit at (15, 15);
    // in the other order the 64×64 quad would cover it.
    board_->addChild(tile_);
    tile_->setX(10);
    tile_->setY(10);
    panel_->addChild(board_);
    root()->addChild(panel_);
    // The casts give the braced list a single element type, without which the loop would not
    // compile.
    for (auto* object : {static_cast<DisplayObject*>(tile_.get()), static_cast<DisplayObject*>(board_.get()),
                         static_cast<DisplayObject*>(panel_.get())})
      listen(*object);
  }

  // The listener holds the object by reference, so the object must live as long as touches can
  // reach it; the three passed in are kept alive by the fixture's own members.
  void listen(DisplayObject& object) {
    auto listener = makeListener([this, &object](Event& event) {
      auto& touchEvent = static_cast<TouchEvent&>(event);
      const Touch* touch = touchEvent.getTouch(&object);
      // An event without a touch for this object leaves no entry in heard_.
      if (!touch) return;
      // Any phase other than Began and Moved is written as "ended".
      const char* phase = touch->phase() == TouchPhase::Began   ? "began"
                          : touch->phase() == TouchPhase::Moved ? "moved"
                                                                : "ended";
      heard_.push_back(object.name() + ":" + phase + ":" + touch->target()->name());
    });
    listeners_.push_back(listener);
    object.addEventListener(TouchEvent::TOUCH, listener);
  }

 public:
  std::shared_ptr<Sprite> panel_ = std::make_shared<Sprite>();
  std::shared_ptr<Sprite> board_ = std::make_shared<Sprite>();
  std::shared_ptr<Quad> tile_ = std::make_shared<Quad>(10, 10);
  std::vector<Listener> listeners_;
  std::vector<std::string> heard_;
};

TEST_F(TouchTest, ATouchBubblesFromTheTargetUpThroughItsParents) {
  touch(TouchPhase::Began, 15, 15);
  EXPECT_EQ(heard_, (std::vector<std::string>{"tile:began:tile", "board:began:tile", "panel:began:tile"}));
}

// The target is fixed when the touch begins: the later samples at (40, 40) and (41, 41) lie
// outside the tile, which spans 10 to 20, yet still name it. Neither hiding the tile nor cutting
// the tree above it shortens the chain of three listeners.
TEST_F(TouchTest, TheTouchStaysWithItsChainAfterHideAndRemoval) {
  struct Case {
    const char* name;
    std::function<void(TouchTest&)> change;
  };
  const std::vector<Case> cases = {
      {"hidden", [](TouchTest& t) { t.tile_->setVisible(false); }},
      {"removed", [](TouchTest& t) { t.tile_->removeFromParent(); }},
      {"board removed", [](TouchTest& t) { t.board_->removeFromParent(); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    heard_.clear();
    touch(TouchPhase::Began, 15, 15);
    c.change(*this);
    touch(TouchPhase::Moved, 40, 40);
    touch(TouchPhase::Ended, 41, 41);
    EXPECT_EQ(heard_, (std::vector<std::string>{"tile:began:tile", "board:began:tile", "panel:began:tile",
                                                "tile:moved:tile", "board:moved:tile", "panel:moved:tile",
                                                "tile:ended:tile", "board:ended:tile", "panel:ended:tile"}));
    // Put the tree back for the next case.
    tile_->setVisible(true);
    // Adding the tile again puts it back above the background, where the next case's Began has to
    // find it. In the "hidden" case it never left the board, so this also relies on adding a
    // present child being allowed.
    board_->addChild(tile_);
    panel_->addChild(board_);
  }
}

// The quad named "wiped" gets no listen() call, so heard_ holds only what its parents report. They
// must still hear the end, with "wiped" as target, although the quad left the tree during Began.
TEST_F(TouchTest, AnObjectRemovedAndDroppedInsideItsOwnTouchStillSendsTheEnd) {
  // The wiped tile: its own "began" handler takes it off the board and drops the last reference.
  auto wiped = std::make_shared<Quad>(10, 10);
  wiped->setName("wiped");
  wiped->setX(30);
  wiped->setY(30);
  board_->addChild(wiped);
  // A weak pointer lets the test see when the quad is freed without keeping it alive itself.
  std::weak_ptr<Quad> watch = wiped;
  auto wipe = makeListener([&](Event&) {
    // The check keeps a second call of this handler from going through the pointer that the first
    // call emptied.
    if (wiped) {
      wiped->removeFromParent(true);
      wiped.reset();
    }
  });
  wiped->addEventListener(TouchEvent::TOUCH, wipe);
  touch(TouchPhase::Began, 35, 35);
  touch(TouchPhase::Ended, 35, 35);
  EXPECT_EQ(heard_, (std::vector<std::string>{"board:began:wiped", "panel:began:wiped", "board:ended:wiped",
                                              "panel:ended:wiped"}));
  EXPECT_TRUE(watch.expired());  // released once the touch ended
}

TEST_F(TouchTest, HitTestingIgnoresAlphaButHonoursVisibleAndTouchable) {
  struct Case {
    const char* name;
    std::function<void(TouchTest&)> change;
    const char* target;
  };
  const std::vector<Case> cases = {
      {"alpha 0", [](TouchTest& t) { t.tile_->setAlpha(0); }, "tile"},
      {"fading panel", [](TouchTest& t) { t.panel_->setAlpha(0); }, "tile"},
      {"hidden tile", [](TouchTest& t) { t.tile_->setVisible(false); }, ""},  // the board background
      {"untouchable tile", [](TouchTest& t) { t.tile_->setTouchable(false); }, ""},
      {"untouchable board", [](TouchTest& t) { t.board_->setTouchable(false); }, "stage"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one tree, so each property that a case may change is set back before the
    // next change is made.
    tile_->setAlpha(1);
    panel_->setAlpha(1);
    tile_->setVisible(true);
    tile_->setTouchable(true);
    board_->setTouchable(true);
    c.change(*this);
    // "none" survives only if the probe never ran, which tells a lost event apart from a hit on
    // the unnamed background.
    std::string target = "none";
    auto probe = makeListener([&](Event& event) {
      // The stage is recognised by its pointer and the other targets by name. With the board
      // untouchable nothing else lies under (15, 15), so the hit falls through to the stage.
      auto* t = static_cast<TouchEvent&>(event).touches().front().target().get();
      target = t == scene_->stage().get() ? "stage" : t->name();
    });
    scene_->stage()->addEventListener(TouchEvent::TOUCH, probe);
    touch(TouchPhase::Began, 15, 15);
    touch(TouchPhase::Ended, 15, 15);
    // The probe writes to a string local to this pass of the loop, so it must be gone before the
    // string is.
    scene_->stage()->removeEventListener(TouchEvent::TOUCH, probe);
    EXPECT_EQ(target, c.target);
  }
}

TEST_F(TouchTest, MoveSamplesArriveInOrderAndOnlyOneTouchIsActive) {
  std::vector<std::pair<double, double>> seen;
  auto probe = makeListener([&](Event& event) {
    const Touch& t = static_cast<TouchEvent&>(event).touches().front();
    const Point local = t.getLocation(*board_);
    if (t.phase() == TouchPhase::Moved) seen.emplace_back(local.x, local.y);
  });
  board_->addEventListener(TouchEvent::TOUCH, probe);
  // With the board at x = 4 the tile spans 14 to 24 on the stage, so the touch at (15, 15) still
  // begins on it.
  board_->setX(4);
  touch(TouchPhase::Began, 15, 15);
  touch(TouchPhase::Began, 50, 50);  // a second finger is ignored while one is down
  for (int i = 0; i < 5; ++i) touch(TouchPhase::Moved, 20 + i, 30);
  touch(TouchPhase::Ended, 25, 30);
  touch(TouchPhase::Moved, 1, 1);  // no touch is active any more
  ASSERT_EQ(seen.size(), 5u);
  // Stage x of 20 + i less the board's offset of 4 gives 16 + i. Exactly five entries show that
  // neither the second finger nor the move after the end was recorded.
  for (int i = 0; i < 5; ++i) EXPECT_DOUBLE_EQ(seen[i].first, 16 + i);
  EXPECT_DOUBLE_EQ(seen[0].second, 30);
  EXPECT_EQ(heard_.front(), "tile:began:tile");
  EXPECT_FALSE(scene_->hasActiveTouch());
}

TEST_F(TouchTest, AButtonTriggersWhenATouchBeganOnItEndsOnIt) {
  auto up = solidTexture(20, 10, 0x00FF00);
  auto down = solidTexture(20, 10, 0x0000FF);
  auto button = std::make_shared<Button>(up, down);
  button->setX(30);
  button->setY(40);
  // The button covers x 30 to 50 and y 40 to 50, which overlaps the board; being added last, it
  // lies above the board's background and takes the touch.
  root()->addChild(button);
  std::vector<std::string> order;
  auto onButton = makeListener([&](Event& e) { order.push_back("button:" + e.type()); });
  auto onRoot = makeListener([&](Event& e) { order.push_back("root:" + e.type()); });
  button->addEventListener(Button::TRIGGERED, onButton);
  root()->addEventListener(Button::TRIGGERED, onRoot);

  touch(TouchPhase::Began, 35, 45);
  EXPECT_TRUE(button->isDown());
  touch(TouchPhase::Ended, 36, 45);
  EXPECT_FALSE(button->isDown());
  EXPECT_EQ(order, (std::vector<std::string>{"button:triggered", "root:triggered"}));

  // Dragged far away the press is abandoned.
  order.clear();
  touch(TouchPhase::Began, 35, 45);
  // This is x = 107, 57 past the button's right edge at 50. Coming back to (35, 45) for the end
  // must not revive the press.
  touch(TouchPhase::Moved, 35 + 20 + 51 + 1, 45);
  EXPECT_FALSE(button->isDown());
  touch(TouchPhase::Ended, 35, 45);
  EXPECT_TRUE(order.empty());

  // A one-shot handler removes itself and drops the button.
  std::shared_ptr<Button> held = button;
  button.reset();
  // The handler has to name itself to be removed, so the variable is declared first and captured
  // by reference, then assigned.
  Listener once;
  once = makeListener([&](Event&) {
    held->removeEventListener(Button::TRIGGERED, once);
    held->removeFromParent(true);
    // This comes last because the two calls above go through the pointer.
    held.reset();
  });
  held->addEventListener(Button::TRIGGERED, once);
  touch(TouchPhase::Began, 35, 45);
  touch(TouchPhase::Ended, 35, 45);
  EXPECT_EQ(held, nullptr);
  // Only the panel is left under the root.
  EXPECT_EQ(root()->numChildren(), 1u);
}

TEST_F(TouchTest, LocationsGoThroughTheScaledAndCentredRoot) {
  // As the screen-resolution set-up places it: scaled by the texture scale, centred on the stage.
  root()->setScaleX(0.5);
  root()->setScaleY(0.5);
  root()->setX(6);
  root()->setY(2);
  Point local;
  auto probe = makeListener(
      [&](Event& event) { local = static_cast<TouchEvent&>(event).getTouch(board_.get())->getLocation(*board_); });
  board_->addEventListener(TouchEvent::TOUCH, probe);
  touch(TouchPhase::Began, 6 + 7.5, 2 + 8);  // tile spans (10..20) in root units: (11..16) on the stage
  EXPECT_EQ(heard_.front(), "tile:began:tile");
  // Stage to board: (13.5 - 6) / 0.5 = 15 and (10 - 2) / 0.5 = 16. The panel and the board sit at
  // 0, so they add no offset.
  EXPECT_DOUBLE_EQ(local.x, 15);
  EXPECT_DOUBLE_EQ(local.y, 16);
}

TEST_F(TouchTest, KeyUpIsSentByTheStage) {
  std::vector<int> codes;
  auto onKey = makeListener([&](Event& e) { codes.push_back(static_cast<KeyboardEvent&>(e).keyCode()); });
  root()->stage()->addEventListener(KeyboardEvent::KEY_UP, onKey);
  runtime_.runtime().input().key(27, true);
  runtime_.runtime().input().key(27, false);
  // Key 27 goes down and up but gives one entry, so the press alone sends no KEY_UP.
  EXPECT_EQ(codes, std::vector<int>{KeyboardEvent::ESCAPE});
}

}  // namespace
}  // namespace zandle::display::test
