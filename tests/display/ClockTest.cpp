/*
 * Moves a scene through time in chosen steps and checks its two timekeepers, the animation clock
 * with its clips and delayed calls, and the tweener. frame() takes milliseconds while delays and
 * durations are in seconds, so frame(100) makes a delay of 0.1 due. Within one frame the clock
 * advances first, then the tweens, then ENTER_FRAME is sent. Delayed calls and tweens are tied to
 * an owner or target and end silently once it is gone or disposed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SceneFixture.h"
#include "display/MovieClip.h"
#include "display/TextureAtlas.h"
#include "platform/Diagnostics.h"

namespace zandle::display::test {
namespace {

using platform::Event;
using platform::makeListener;

class ClockTest : public SceneFixture {
 protected:
  // Three frames named out of order in the descriptor, plus a name with a longer prefix.
  std::shared_ptr<TextureAtlas> framesAtlas() {
    auto sheet = Texture::fromBitmapData(solid(40, 10, 0xFFFFFF));
    // spin0001 is 8x6 while the others are 10x10, so a clip's width shows whether it has taken on
    // the size of its current frame.
    return std::make_shared<TextureAtlas>(sheet, R"(<TextureAtlas>
        <SubTexture name="spin0002" x="20" y="0" width="10" height="10"/>
        <SubTexture name="spin0000" x="0" y="0" width="10" height="10"/>
        <SubTexture name="spinner0000" x="30" y="0" width="10" height="10"/>
        <SubTexture name="spin0001" x="10" y="0" width="8" height="6"/>
      </TextureAtlas>)");
  }
};

TEST_F(ClockTest, AClipStepsInNameOrderLoopsAndCompletesOnEveryPass) {
  auto atlas = framesAtlas();
  // The prefix needs its 0: spinner0000 also starts with "spin" but not with "spin0", which leaves
  // three frames.
  const auto frames = atlas->getTextures("spin0");
  ASSERT_EQ(frames.size(), 3u);
  auto clip = std::make_shared<MovieClip>(frames, 10);  // 0.1 s a frame
  int completes = 0;
  auto onComplete = makeListener([&](Event&) { ++completes; });
  clip->addEventListener(Event::COMPLETE, onComplete);

  // Time passes but the clip does not move, because only clips added to the clock are advanced.
  frame(500);  // off the clock it shows its current frame
  EXPECT_EQ(clip->currentFrame(), 0u);
  scene_->animationClock().add(clip);
  // With two entries the clip would step twice per frame, and the checks below would find it on
  // frame 2 instead of 1.
  scene_->animationClock().add(clip);  // a second add keeps one entry
  frame(100);
  EXPECT_EQ(clip->currentFrame(), 1u);
  EXPECT_DOUBLE_EQ(clip->width(), 8);  // the size of the current frame
  frame(100);
  EXPECT_EQ(clip->currentFrame(), 2u);
  EXPECT_EQ(completes, 0);
  frame(100);  // the last frame has been shown: one pass
  EXPECT_EQ(clip->currentFrame(), 0u);
  EXPECT_EQ(completes, 1);
  // 300 ms is three steps of 100 ms, one full pass taken in a single advance, so exactly one more
  // COMPLETE is due.
  frame(300);
  EXPECT_EQ(completes, 2);

  scene_->animationClock().remove(clip.get());
  scene_->animationClock().remove(clip.get());  // removing an absent clip is fine
  frame(1000);
  EXPECT_EQ(completes, 2);
  EXPECT_EQ(frames.size(), 3u);  // the shared list is untouched
  EXPECT_EQ(atlas->getTextures("spin0").front(), frames.front());
}

TEST_F(ClockTest, AClipDroppedInsideItsCompleteHandlerIsFine) {
  auto atlas = framesAtlas();
  auto clip = std::make_shared<MovieClip>(atlas->getTextures("spin0"), 30);
  // Watches the clip without keeping it alive, so the check at the end can tell whether the last
  // owner let go.
  std::weak_ptr<MovieClip> watch = clip;
  root()->addChild(clip);
  // The handler removes the clip from the clock, from its parent and from the test's own pointer
  // while the clip is still sending the event, so the clock must keep it alive until the advance
  // is over.
  auto onComplete = makeListener([&](Event&) {
    scene_->animationClock().remove(clip.get());
    clip->removeFromParent(true);
    clip.reset();
  });
  clip->addEventListener(Event::COMPLETE, onComplete);
  scene_->animationClock().add(clip);
  // Three frames at 30 a second make a pass of 0.1 s, so 1000 ms would hold ten. The passes after
  // the first must not run: a second call of the handler would go through the emptied pointer.
  frame(1000);
  EXPECT_TRUE(watch.expired());
}

TEST_F(ClockTest, DelayedCallsFireInOrderAndAZeroDelayAtTheNextAdvance) {
  std::vector<std::string> order;
  auto owner = std::make_shared<Sprite>();
  auto& clock = scene_->animationClock();
  clock.delayCall([&] { order.push_back("b 0.05"); }, 0.05, owner);
  clock.delayCall([&] { order.push_back("a 0.03"); }, 0.03, owner);
  clock.delayCall(
      [&] {
        order.push_back("zero");
        // Made while the clock runs: waits for the next advance even with no delay.
        clock.delayCall([&] { order.push_back("nested zero"); }, 0, owner);
      },
      0, owner);
  EXPECT_TRUE(order.empty());
  // An advance of no time at all is enough for a delay of zero, but making the call does not run
  // it at once.
  frame(0);
  EXPECT_EQ(order, std::vector<std::string>{"zero"});
  frame(60);  // both due in one advance: in the order they were made
  // The order is that of creation, not of due time: b waits longer than a but was made first. The
  // nested call was made last, during the previous advance, and so comes last.
  EXPECT_EQ(order, (std::vector<std::string>{"zero", "b 0.05", "a 0.03", "nested zero"}));
}

TEST_F(ClockTest, TheAnimationClockMovesBeforeTheTweensAndNeitherWaitsForTheGame) {
  std::vector<std::string> order;
  auto owner = std::make_shared<Sprite>();
  // Made before the clock's call with the same delay, so the order found below comes from the
  // frame's own sequence and not from which was made first.
  scene_->tweener().delayedCall(
      0.1, [&] { order.push_back("tweens"); }, owner);
  scene_->animationClock().delayCall([&] { order.push_back("clock"); }, 0.1, owner);
  auto onFrame = makeListener([&](Event&) { order.push_back("enterFrame"); });
  runtime_.stage()->addEventListener(Event::ENTER_FRAME, onFrame);
  frame(100);
  EXPECT_EQ(order, (std::vector<std::string>{"clock", "tweens", "enterFrame"}));
}

TEST_F(ClockTest, TweensEaseToTheirValuesAndCompleteOnce) {
  auto quad = std::make_shared<Quad>(10, 10);
  int done = 0;
  quad->setAlpha(0);
  scene_->tweener().to(quad, 1.0, {{"alpha", 1}, {"x", 100}}, {.onComplete = [&] { ++done; }});
  frame(0);
  frame(500);
  // Ease-out at half time gives 1 - (1 - 0.5) * (1 - 0.5) = 0.75, so x is at 75 of 100.
  EXPECT_NEAR(quad->alpha(), 0.75, 1e-9);  // quadratic ease-out at half time
  EXPECT_NEAR(quad->x(), 75, 1e-9);
  // Brings the total to 1.1 s, past the end of the tween: the values must stop exactly at their
  // targets and not overshoot.
  frame(600);
  EXPECT_DOUBLE_EQ(quad->alpha(), 1);
  EXPECT_DOUBLE_EQ(quad->x(), 100);
  EXPECT_EQ(done, 1);
  frame(100);
  EXPECT_EQ(done, 1);

  // Ease-in for the highlight sweep.
  scene_->tweener().to(quad, 1.0, {{"y", 100}}, {.ease = Ease::QuadIn, .onComplete = {}});
  frame(500);
  // Ease-in at half time gives 0.5 * 0.5 = 0.25 of the way to 100.
  EXPECT_NEAR(quad->y(), 25, 1e-9);
  // An unknown property is refused when the tween is made, not later in a frame.
  EXPECT_THROW(scene_->tweener().to(quad, 1.0, {{"volume", 1}}), std::invalid_argument);
}

TEST_F(ClockTest, KillTweensOfDropsOnCompleteAndANewTweenReplacesTheRunningOne) {
  auto panel = std::make_shared<Sprite>();
  std::vector<std::string> done;
  panel->setAlpha(0);
  scene_->tweener().to(panel, 0.4, {{"alpha", 1}}, {.onComplete = [&] { done.push_back("shown"); }});
  frame(200);
  // Killing stops the tween where it is: alpha stays short of 1 and onComplete is not called, so
  // code that relies on the callback must not kill the tween.
  scene_->tweener().killTweensOf(panel.get());
  frame(1000);
  EXPECT_TRUE(done.empty());
  EXPECT_LT(panel->alpha(), 1);

  // A later fade replaces one still running: only the later one acts and reports.
  panel->setAlpha(0);
  scene_->tweener().to(panel, 1.0, {{"alpha", 1}}, {.onComplete = [&] { done.push_back("in"); }});
  frame(500);
  scene_->tweener().to(panel, 1.0, {{"alpha", 0}}, {.onComplete = [&] { done.push_back("out"); }});
  // Long enough for both fades to finish. If the first had survived, "in" would be reported too.
  frame(1000);
  EXPECT_EQ(done, std::vector<std::string>{"out"});
  EXPECT_DOUBLE_EQ(panel->alpha(), 0);
}

TEST_F(ClockTest, NothingRunsForAnOwnerThatIsGoneOrDisposed) {
  int calls = 0;
  auto dropped = std::make_shared<Sprite>();
  auto disposed = std::make_shared<Sprite>();
  auto child = std::make_shared<Quad>(1, 1);
  disposed->addChild(child);
  scene_->tweener().to(dropped, 1.0, {{"x", 10}}, {.onComplete = [&] { ++calls; }});
  scene_->tweener().delayedCall(
      0.5, [&] { ++calls; }, dropped);
  scene_->animationClock().delayCall([&] { ++calls; }, 0.5, dropped);
  // The test still holds the child, so this tween can be stopped only by the disposal of its
  // parent, which has to reach the children.
  scene_->tweener().to(child, 1.0, {{"x", 10}}, {.onComplete = [&] { ++calls; }});
  scene_->animationClock().delayCall([&] { ++calls; }, 0.5, disposed);
  dropped.reset();
  disposed->dispose();
  frame(2000);
  EXPECT_EQ(calls, 0);
  // The dead entries are removed as well, not merely skipped.
  EXPECT_EQ(scene_->tweener().activeTweens(), 0u);

  // A delayed call cancelled by its id, and one that survives the cancel of another owner's calls.
  auto owner = std::make_shared<Sprite>();
  // The two calls add 1 and 10, so the total shows which of them ran: 10 means only the one that
  // was not cancelled.
  const auto id = scene_->tweener().delayedCall(
      0.1, [&] { ++calls; }, owner);
  scene_->tweener().delayedCall(
      0.1, [&] { calls += 10; }, owner);
  scene_->tweener().killDelayedCall(id);
  // The pointer was reset above, so null is passed here; the calls of the living owner stay.
  scene_->tweener().killDelayedCallsOf(dropped.get());
  frame(200);
  EXPECT_EQ(calls, 10);
}

TEST_F(ClockTest, AnExceptionFromAHandlerEndsTheRunAndLeavesTheClocksSound) {
  auto quad = std::make_shared<Quad>(1, 1);
  auto& runtime = runtime_.runtime();
  std::string diagnostics;
  platform::Diagnostics::setSink([&](std::string_view line) { diagnostics += line; });
  scene_->animationClock().delayCall([] { throw std::runtime_error("call failed"); }, 0, quad);
  // Runs exactly one more turn. run() is used in place of frame() because its return value, 1
  // here, shows that the exception ended the run.
  EXPECT_EQ(runtime.run(runtime.turnCount() + 1), 1);
  scene_->tweener().to(quad, 0, {{"x", 1}}, {.onComplete = [] { throw std::runtime_error("tween failed"); }});
  EXPECT_EQ(runtime.run(runtime.turnCount() + 1), 1);
  // The sink writes into a local string, so it must be taken out before that string goes.
  platform::Diagnostics::resetSink();
  EXPECT_NE(diagnostics.find("call failed"), std::string::npos);
  EXPECT_NE(diagnostics.find("tween failed"), std::string::npos);

  // Nothing is left half-done: the failed entries are gone and new ones run.
  int later = 0;
  scene_->animationClock().delayCall([&] { ++later; }, 0, quad);
  // A duration of 0 sets the value and completes in the next frame, without a division by the
  // duration showing up in x.
  scene_->tweener().to(quad, 0, {{"x", 2}}, {.onComplete = [&] { ++later; }});
  frame();
  EXPECT_EQ(later, 2);
  EXPECT_DOUBLE_EQ(quad->x(), 2);
  EXPECT_EQ(scene_->tweener().activeTweens(), 0u);
}

TEST_F(ClockTest, BeforeTheSceneStartsOnlyTheTweensRun) {
  // Stops the scene first, since the animation clock runs only while the scene is started.
  scene_->stop();
  auto quad = std::make_shared<Quad>(1, 1);
  int fired = 0;
  scene_->tweener().to(quad, 0.1, {{"x", 5}});
  scene_->animationClock().delayCall([&] { ++fired; }, 0, quad);
  frame(200);
  EXPECT_DOUBLE_EQ(quad->x(), 5);
  EXPECT_EQ(fired, 0);
  // The call made while the scene was stopped has been kept, not dropped, and fires in the first
  // frame after the start.
  scene_->start();
  frame(16);
  EXPECT_EQ(fired, 1);
}

}  // namespace
}  // namespace zandle::display::test
