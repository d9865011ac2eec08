/*
 * Measures tile movement in fixed time steps, first on single tiles and then on batches watched by
 * the motion controller. Each updateLogic call moves a tile a little, and the tile reports the end
 * of its move to its controller. The batch controller counts its open moves and sends one
 * completed event when the last of them ends. The batch tests reuse step counts from the
 * single-tile table: a fall of 63 takes 8 steps, a fall of 126 takes 11 and a slide of 63 takes 6.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/eventbus/EventBusProxy.h"
#include "game/gameplay/event/EventBusConstants.h"
#include "game/gameplay/event/GameplayEvent.h"
#include "game/gameplay/tile/BaseTileMotionController.h"
#include "game/gameplay/tile/Tile.h"
#include "game/gameplay/tile/TileConstants.h"
#include "game/support/FakeTileView.h"
#include "support/GameplayEventRecorder.h"
#include "support/ScopedTextureSet.h"

namespace zandle::game {
namespace {

// The expected step numbers below all depend on this step length.
constexpr int STEP_MS = 33;

// Notes the step in which each end is reported. The test has to advance step itself, before it
// updates the tile.
class RecordingController : public ITileController {
 public:
  void onTileMoveComplete(ITile&) override { endSteps.push_back(step); }
  int step = 0;
  std::vector<int> endSteps;
};

struct TileFixture {
  std::shared_ptr<core::eventbus::ITovEventBus> bus = std::make_shared<core::eventbus::EventBusProxy>(nullptr, nullptr);
  test::GameplayEventRecorder events{bus};
  std::shared_ptr<testing::FakeTileView> view = std::make_shared<testing::FakeTileView>();
  std::shared_ptr<Tile> tile = Tile::create(bus, view, "a");
};

// The step at which each move reports its end, and where the tile then lies.
TEST(TileMotionTest, StepAtWhichEachMoveEnds) {
  // A move of 0 still needs one step to report its end. Falls gather speed, with 1 row taking 8
  // steps and 9 rows only 23 at set 1, while slides grow evenly with distance, from 6 steps for 1
  // column to 22 for 5. A negative distance takes as long as a positive one.
  const struct {
    const char* move;
    bool fall;
    int cells;
    int texturesSet;
    int endStep;
  } cases[] = {
      {"fall of 0", true, 0, 1, 1},
      {"slide of 0", false, 0, 1, 1},
      {"fall of 1 row", true, 1, 1, 8},
      {"fall of 1 row", true, 1, 2, 11},
      {"fall of 2 rows", true, 2, 1, 11},
      {"fall of 2 rows", true, 2, 2, 16},
      {"fall of 5 rows", true, 5, 1, 17},
      {"fall of 9 rows", true, 9, 1, 23},
      {"fall of 9 rows", true, 9, 2, 32},
      {"slide of 1 column", false, 1, 1, 6},
      {"slide of 1 column", false, 1, 2, 10},
      {"slide of 5 columns", false, 5, 1, 22},
      {"slide of 5 columns", false, 5, 2, 43},
      {"slide of 5 columns left", false, -5, 1, 22},
  };
  for (const auto& c : cases) {
    // Has to be in place before the tile is built and before TILE_SIZE() is read below, so that
    // both belong to the same set.
    zandle::test::ScopedTextureSet textureSet(c.texturesSet);
    TileFixture f;
    auto controller = std::make_shared<RecordingController>();
    f.tile->setController(controller);
    f.view->setX(200);
    f.view->setY(10);
    const double distance = c.cells * TileConstants::TILE_SIZE();
    c.fall ? f.tile->moveOnY(distance) : f.tile->moveOnX(distance);
    // Sixty steps go well past the longest move, 43, so a second report of the same end would show
    // as an extra entry.
    for (controller->step = 1; controller->step <= 60; ++controller->step) f.tile->updateLogic(STEP_MS);

    const std::string what = std::string(c.move) + " at set " + std::to_string(c.texturesSet);
    ASSERT_EQ(controller->endSteps, std::vector<int>{c.endStep}) << what;
    // Every move lands exactly on its target: the fall's shortfall under one unit is not kept.
    EXPECT_EQ(f.view->y(), c.fall ? 10 + distance : 10) << what;
    EXPECT_EQ(f.view->x(), c.fall ? 200 : 200 + distance) << what;
    EXPECT_FALSE(f.tile->isInMovementOnY() || f.tile->isInMovementOnX()) << what;
  }
}

TEST(TileMotionTest, FallsEndSlidesWhenBothArePrepared) {
  TileFixture f;
  auto controller = std::make_shared<RecordingController>();
  f.tile->setController(controller);
  f.tile->moveOnY(63);
  f.tile->moveOnX(63);
  for (controller->step = 1; controller->step <= 20; ++controller->step) f.tile->updateLogic(STEP_MS);
  // The slide waits for the fall: 8 steps for the fall, then 6 for the slide, make 14.
  EXPECT_EQ(controller->endSteps, (std::vector<int>{8, 14}));
}

// Joins several tiles to one batch controller and records when the completed event arrives. The
// listener captures this, so a fixture must stay where it was built.
struct MotionFixture {
  std::shared_ptr<core::eventbus::ITovEventBus> bus = std::make_shared<core::eventbus::EventBusProxy>(nullptr, nullptr);
  test::GameplayEventRecorder events{bus};
  std::shared_ptr<BaseTileMotionController> controller = std::make_shared<BaseTileMotionController>(bus);
  std::vector<std::shared_ptr<testing::FakeTileView>> views;
  std::vector<std::shared_ptr<Tile>> tiles;
  // Step of the latest completion; it stays 0 until there is one.
  int completedAtStep = 0;
  int completions = 0;
  int step = 0;
  platform::Listener onCompleted = platform::makeListener([this](platform::Event&) {
    ++completions;
    completedAtStep = step;
  });

  MotionFixture() {
    bus->addEventListener(GameplayEvent::GAMEPLAY_TILE_MOTION_COMPLETED, onCompleted, false,
                          EventBusConstants::TOPIC_GAMEPLAY);
  }
  std::shared_ptr<Tile> addTile() {
    views.push_back(std::make_shared<testing::FakeTileView>());
    tiles.push_back(Tile::create(bus, views.back(), "a"));
    tiles.back()->setController(controller);
    return tiles.back();
  }
  // Steps add up over several calls. The tiles are updated in the order they were added, and a
  // listener must not call addTile during a run, because growing the vector would invalidate the
  // loop over it.
  void run(int steps) {
    for (int i = 0; i < steps; ++i) {
      // Counted before the updates, so an end in the very first update is recorded as step 1.
      ++step;
      for (auto& tile : tiles) tile->updateLogic(STEP_MS);
    }
  }
};

TEST(TileMotionControllerTest, ABatchEndsOnceWhenItsLastMoveEnds) {
  MotionFixture f;
  f.controller->prepareTileMovementOnY(f.addTile(), 63);
  f.controller->prepareTileMovementOnY(f.addTile(), 2 * 63);
  f.controller->startMove();
  EXPECT_TRUE(f.controller->isMovementInProgress());
  EXPECT_FALSE(f.controller->isMovementOnXInProgress());
  f.run(30);
  EXPECT_EQ(f.completions, 1);
  // The shorter fall ends at step 8 without an event; the batch ends with the longer one at 11.
  EXPECT_EQ(f.completedAtStep, 11);
  EXPECT_FALSE(f.controller->isMovementInProgress());
}

TEST(TileMotionControllerTest, MovesPreparedMidwayJoinTheRunningBatch) {
  MotionFixture f;
  f.controller->prepareTileMovementOnY(f.addTile(), 63);
  f.run(5);
  auto late = f.addTile();
  f.controller->prepareTileMovementOnX(late, 5 * 63);
  EXPECT_TRUE(f.controller->isMovementOnXInProgress());
  f.run(40);
  EXPECT_EQ(f.completions, 1);
  // The slide of 5 cells starts after step 5 and needs 22 steps. The first tile's end at step 8
  // must not close the batch, as the slide is still open.
  EXPECT_EQ(f.completedAtStep, 5 + 22);
}

TEST(TileMotionControllerTest, ARestartedMoveStillEndsTheBatch) {
  MotionFixture f;
  auto tile = f.addTile();
  f.controller->prepareTileMovementOnY(tile, 63);
  f.run(4);
  // Given a new fall while still falling: it restarts from where it is and counts as the same move.
  f.controller->prepareTileMovementOnY(tile, 63);
  f.run(30);
  EXPECT_EQ(f.completions, 1);
  EXPECT_FALSE(f.controller->isMovementInProgress());
  // Four steps had brought the tile to 23.1, and the new distance is added to that. The tolerance
  // allows for rounding in the summed steps.
  EXPECT_NEAR(f.views[0]->y(), 23.1 + 63, 1e-9);
}

TEST(TileMotionControllerTest, AfterAResetLateEndsCountForNothing) {
  MotionFixture f;
  auto first = f.addTile();
  f.controller->prepareTileMovementOnY(first, 63);
  f.run(2);
  f.controller->reset();
  EXPECT_FALSE(f.controller->isMovementInProgress());
  // The fall ends at step 8 overall, inside these ten steps. It no longer belongs to a batch, so
  // it must neither send an event nor upset the count of the next one.
  f.run(10);  // the first tile's end arrives after the reset
  EXPECT_EQ(f.completions, 0);
  f.controller->prepareTileMovementOnX(f.addTile(), 63);
  f.run(10);
  EXPECT_EQ(f.completions, 1);
}

TEST(TileMotionControllerTest, ATileStillMovingAtAResetCanJoinTheNextBatch) {
  MotionFixture f;
  auto tile = f.addTile();
  f.controller->prepareTileMovementOnY(tile, 2 * 63);
  f.run(3);
  f.controller->reset();
  // The tile is still falling from before the reset, yet it has to be counted anew, or the next
  // batch would not be seen as running.
  f.controller->prepareTileMovementOnY(tile, 63);
  EXPECT_TRUE(f.controller->isMovementInProgress());
  f.run(20);
  EXPECT_EQ(f.completions, 1);
  EXPECT_FALSE(f.controller->isMovementInProgress());
}

TEST(TileMotionControllerTest, ACompletionListenerMayStartTheNextBatch) {
  MotionFixture f;
  auto tile = f.addTile();
  bool sliding = false;
  auto next = platform::makeListener([&](platform::Event&) {
    // The slide's own completion calls this listener again, and the flag keeps it from starting a
    // third batch.
    if (sliding) return;
    sliding = true;
    f.controller->prepareTileMovementOnX(tile, 63);
  });
  f.bus->addEventListener(GameplayEvent::GAMEPLAY_TILE_MOTION_COMPLETED, next, false,
                          EventBusConstants::TOPIC_GAMEPLAY);
  // A fall of 0 ends in the first step, and the slide prepared inside its event needs 6 more, so
  // both batches fit into ten steps.
  f.controller->prepareTileMovementOnY(tile, 0);
  f.run(10);
  EXPECT_EQ(f.completions, 2);
  EXPECT_EQ(f.views[0]->x(), 63);
}

}  // namespace
}  // namespace zandle::game
