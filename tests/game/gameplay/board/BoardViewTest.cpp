/*
 * Drives a real board view in simulated time and checks what its layers hold: clips, sweep images,
 * covers and the shadow. Tiles are put in the tile layer, an animation is started, and frames are
 * stepped to moments just before and just after a change is due. The clock, event log, texture
 * set, sound list and store come from the shared fixture, so a second view made in a test runs on
 * the same ones. The later tests save through one view and load through another, then feed the
 * loader damaged values and a texture set without animation frames.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "game/gameplay/board/BoardView.h"
#include "game/gameplay/board/FrameAnimation.h"
#include "game/gameplay/board/PoolableImage.h"
#include "game/gameplay/event/GameplayEvents.h"
#include "game/gameplay/tile/Tile.h"
#include "game/support/ViewFixture.h"
#include "setting/StorageConstants.h"

namespace zandle::game::testing {
namespace {

using setting::StorageConstants;
using ::testing::ElementsAre;

// The members' default initialisers run after the ViewFixture base is built and before the
// constructor body. That order lets makeBoardView() use the fixture's services, and the body add a
// finished view to the root.
class BoardViewTest : public ::testing::Test, public ViewFixture {
 protected:
  BoardViewTest() { root()->addChild(view); }

  // A tile at (column, row) with its view in the tile layer, as the board places it.
  std::shared_ptr<Tile> placeTile(int column, int row) {
    // The tile and its view are both kept reachable through the returned tile, and the tiles list
    // keeps them in order of placing. The position is set before registering, since clips are
    // later expected at the tile's own x and y: column 3 gives x = 189.
    auto tileView = makeTileView("a");
    auto tile = Tile::create(bus, tileView, "a");
    tile->setColumnIndex(column);
    tile->setRowIndex(row);
    tileView->setX(column * tile_());
    tileView->setY(row * tile_());
    view->registerTileView(tileView);
    tiles.push_back(tile);
    return tile;
  }
  // Inside placeTile the local variable named tile hides the inherited function tile(), so the
  // cell size needs a second name there.
  double tile_() const { return tile(); }

  // Match clips and line clips share the tile layer with the tile views, so the cast picks out the
  // clips and the object info tells the two kinds apart. The result follows the layer's child
  // order, which the tests rely on when they index it by column. Clips still waiting for their
  // start are included.
  std::vector<std::shared_ptr<FrameAnimation>> clips(const char* info) const {
    std::vector<std::shared_ptr<FrameAnimation>> found;
    const auto& layer = view->tileLayer();
    for (std::size_t i = 0; i < layer->numChildren(); ++i) {
      auto clip = std::dynamic_pointer_cast<FrameAnimation>(layer->getChildAt(i));
      if (clip && clip->getObjectInfo() == info) found.push_back(clip);
    }
    return found;
  }
  // Counts only clips that have started. Comparing this with the size of clips() is how the tests
  // see the stagger.
  int playing(const char* info) const {
    int n = 0;
    for (const auto& clip : clips(info)) n += clip->isPlaying() ? 1 : 0;
    return n;
  }
  // The sweep image is a PoolableImage and not a FrameAnimation, so clips() would miss it. It
  // counts here only while it is a child of the tile layer.
  int blicks() const {
    int n = 0;
    const auto& layer = view->tileLayer();
    for (std::size_t i = 0; i < layer->numChildren(); ++i) {
      auto image = std::dynamic_pointer_cast<PoolableImage>(layer->getChildAt(i));
      n += image && image->getObjectInfo() == BoardView::POOL_EMPTY_LINE_BLICK ? 1 : 0;
    }
    return n;
  }
  // Counts over the whole event log of the test, so the number is a running total and not the
  // completions since the last check.
  int completions() const {
    int n = 0;
    for (const auto& type : events.sentTypes()) n += type == TilesMatchAnimationCompleted::TYPE ? 1 : 0;
    return n;
  }
  int coversShown() const { return coversShownOf(*view); }
  // Takes the view as an argument so that a restored view can be counted as well as the fixture's
  // own.
  static int coversShownOf(const BoardView& v) {
    int n = 0;
    for (int c = 0; c < 10; ++c)
      for (int r = 0; r < 10; ++r) n += v.cover(c, r)->visible() ? 1 : 0;
    return n;
  }

  std::shared_ptr<BoardView> view = makeBoardView();
  std::vector<std::shared_ptr<Tile>> tiles;
};

TEST_F(BoardViewTest, LaysOutItsLayersCoversAndPicture) {
  ASSERT_EQ(view->numChildren(), 4u);
  EXPECT_EQ(view->getChildAt(0), view->backgroundLayer());
  EXPECT_EQ(view->getChildAt(3), view->selectionLayer());
  EXPECT_FALSE(view->selectionLayer()->touchable());
  EXPECT_DOUBLE_EQ(view->tileLayer()->x(), 10);
  EXPECT_DOUBLE_EQ(view->tileLayer()->y(), 10);
  // Covers sit one unit higher than the tile layer's origin: cover (3, 7) is at x = 10 + 189 = 199
  // and y = 9 + 441 = 450.
  EXPECT_DOUBLE_EQ(view->cover(3, 7)->x(), 10 + 3 * 63);
  EXPECT_DOUBLE_EQ(view->cover(3, 7)->y(), 9 + 7 * 63);
  // The 10 x 10 covers plus the shadow, which is the last child and so lies above them.
  EXPECT_EQ(view->coverLayer()->numChildren(), 101u);
  EXPECT_EQ(view->coverLayer()->getChildAt(100), view->shadow());
  EXPECT_FALSE(view->shadow()->visible());
  EXPECT_EQ(view->backgroundPicture()->texture(), textures->getTextureInAtlas("backPicture1"));
  EXPECT_DOUBLE_EQ(view->backgroundPicture()->x(), -3);
  view->updateBackgroundPicture(3);
  // Changing the picture must leave a single child behind; otherwise pictures would pile up with
  // each level.
  EXPECT_EQ(view->backgroundLayer()->numChildren(), 1u);
  EXPECT_EQ(view->backgroundPicture()->texture(), textures->getTextureInAtlas("backPicture3"));
  EXPECT_TRUE(faults.empty());
}

TEST_F(BoardViewTest, FiveMatchClipsStart50MsApartAndOneCompletionComes300MsAfterTheStart) {
  for (int c = 0; c < 5; ++c) view->prepareTileForMatchAnimation(placeTile(c, 4));
  // The tile views leave the layer before the start, as in a wipe. The clips were placed when each
  // tile was prepared, so they stay where the tiles were.
  for (const auto& tile : tiles) view->unregisterTileView(tile->view());
  view->startMatchAnimation();
  const auto all = clips(BoardView::POOL_MATCH_ANIMATION);
  ASSERT_EQ(all.size(), 5u);
  for (int c = 0; c < 5; ++c) EXPECT_DOUBLE_EQ(all[c]->x(), c * 63);
  std::vector<int> started;
  for (int ms = 10; ms <= 290; ms += 10) {
    frame(10);
    // Clip n is due n * 50 ms after the first, that is at 0, 50, 100, 150 and 200 ms. Sampling 10
    // ms after each due time keeps the check off the exact boundary.
    if (ms % 50 == 10) started.push_back(playing(BoardView::POOL_MATCH_ANIMATION));
  }
  EXPECT_THAT(started, ElementsAre(1, 2, 3, 4, 5, 5));  // at 10, 60, 110, 160, 210 and 260 ms
  EXPECT_EQ(completions(), 0);
  // Steps from 290 to 310 ms, across the 300 ms mark.
  frame(20);
  EXPECT_EQ(completions(), 1);
  // Lets the clips run out. They leave the layer and the count of delayed clips returns to 0, but
  // their ends add no further completion.
  advance(1000);
  EXPECT_TRUE(clips(BoardView::POOL_MATCH_ANIMATION).empty());
  EXPECT_EQ(view->delayedTileMatchAnimationsCount(), 0);
  EXPECT_EQ(completions(), 1);
}

TEST_F(BoardViewTest, EveryStartSendsItsOwnCompletionAndATileOffTheLayerGetsNoClip) {
  view->startMatchAnimation();
  frame(100);
  // The second start comes while the first completion is still pending. The two are due at 300 and
  // 400 ms, so a start must not cancel or absorb an earlier one.
  view->startMatchAnimation();
  auto loose = placeTile(0, 0);
  // The view is taken off before the tile is prepared, the reverse of the usual order, so there is
  // no layer position to play a clip at and the delayed count must not rise.
  view->unregisterTileView(loose->view());
  view->prepareTileForMatchAnimation(loose);
  EXPECT_EQ(view->delayedTileMatchAnimationsCount(), 0);
  EXPECT_TRUE(clips(BoardView::POOL_MATCH_ANIMATION).empty());
  advance(500);
  EXPECT_EQ(completions(), 2);
}

TEST_F(BoardViewTest, ClipsStillRunningPushTheStaggerOn) {
  view->prepareTileForMatchAnimation(placeTile(0, 0));
  frame(100);  // the first is running
  // One clip is still out, so this one waits 50 ms and is due at 150 ms. The checks fall at 140
  // and 160 ms.
  view->prepareTileForMatchAnimation(placeTile(1, 0));
  frame(40);
  EXPECT_EQ(playing(BoardView::POOL_MATCH_ANIMATION), 1);
  frame(20);
  EXPECT_EQ(playing(BoardView::POOL_MATCH_ANIMATION), 2);
}

TEST_F(BoardViewTest, ARowSweepsLeftToRightAndACoverGoesOnlyWhenItsClipEnds) {
  view->startEmptyRowAnimation(0);
  EXPECT_THAT(sounds->played, ElementsAre("emptyLine"));
  const auto row = clips(BoardView::POOL_EMPTY_LINE_TILE_ANIMATION);
  ASSERT_EQ(row.size(), 10u);
  // Line clips are set 24 units left of and above their cell: the one for column 3 is at 189 - 24
  // = 165.
  EXPECT_DOUBLE_EQ(row[3]->x(), 3 * 63 - 24);
  EXPECT_DOUBLE_EQ(row[3]->y(), -24);
  frame(10);
  EXPECT_EQ(playing(BoardView::POOL_EMPTY_LINE_TILE_ANIMATION), 1);
  advance(40);  // 50 ms: columns 0 and 1 (0.04 s) have started
  EXPECT_EQ(playing(BoardView::POOL_EMPTY_LINE_TILE_ANIMATION), 2);
  // Eight frames at 12 a second last about 667 ms, so the checks at 650 and 680 ms lie on either
  // side of the first clip's end. Column 9 starts at 9 * 40 = 360 ms and ends near 1027 ms, which
  // is why its cover is still there.
  advance(600);  // 650 ms: the first clip (8 frames at 12 a second) is on its last frame
  EXPECT_TRUE(view->cover(0, 0)->visible());
  advance(30);
  EXPECT_FALSE(view->cover(0, 0)->visible());
  EXPECT_TRUE(view->cover(9, 0)->visible());
  EXPECT_TRUE(view->cover(0, 1)->visible());
  EXPECT_EQ(blicks(), 0);
  advance(340);  // past 1 s: the blick runs
  EXPECT_EQ(blicks(), 1);
  advance(400);
  EXPECT_FALSE(view->cover(9, 0)->visible());
  EXPECT_EQ(coversShown(), 90);
  advance(400);
  EXPECT_EQ(blicks(), 0);
  EXPECT_TRUE(clips(BoardView::POOL_EMPTY_LINE_TILE_ANIMATION).empty());
  EXPECT_THAT(sounds->played, ElementsAre("emptyLine"));
}

TEST_F(BoardViewTest, AColumnSweepsTopToBottomWithATurnedBlick) {
  view->startEmptyColumnAnimation(4);
  EXPECT_TRUE(view->emptyColumnFlag(4));
  frame(10);
  EXPECT_EQ(playing(BoardView::POOL_EMPTY_LINE_TILE_ANIMATION), 1);
  // Row 2 is due at 40 ms, so exactly two clips run at 30 ms.
  advance(20);  // 30 ms: rows 0 and 1 (0.02 s)
  EXPECT_EQ(playing(BoardView::POOL_EMPTY_LINE_TILE_ANIMATION), 2);
  advance(1000);
  ASSERT_EQ(blicks(), 1);
  for (std::size_t i = 0; i < view->tileLayer()->numChildren(); ++i) {
    auto image = std::dynamic_pointer_cast<PoolableImage>(view->tileLayer()->getChildAt(i));
    if (!image) continue;
    EXPECT_NEAR(image->rotation(), M_PI / 2, 1e-12);
    // The turned image is placed at the column's right edge, (4 + 1) * 63 = 315.
    EXPECT_DOUBLE_EQ(image->x(), 5 * 63);
  }
  advance(1000);
  for (int r = 0; r < 10; ++r) EXPECT_FALSE(view->cover(4, r)->visible()) << r;
  EXPECT_EQ(coversShown(), 90);
  EXPECT_FALSE(view->shadow()->visible());  // no row recorded
}

TEST_F(BoardViewTest, TwoTopRowsAtOnceGiveTwoSoundsTwoBlicksAndTheShadowUnderTheLowerRow) {
  view->startEmptyRowAnimation(0);
  view->startEmptyRowAnimation(1);
  EXPECT_THAT(sounds->played, ElementsAre("emptyLine", "emptyLine"));
  advance(1010);
  EXPECT_EQ(blicks(), 2);
  EXPECT_TRUE(view->shadow()->visible());
  // The lower row is 1, so the shadow starts at the top of row 2: 10 + 126 = 136. No column is
  // empty, hence the full width of 630.
  EXPECT_DOUBLE_EQ(view->shadow()->y(), 10 + 2 * 63);
  EXPECT_DOUBLE_EQ(view->shadow()->x(), 10);
  EXPECT_DOUBLE_EQ(view->shadow()->width(), 10 * 63);
  advance(1500);
  EXPECT_EQ(coversShown(), 80);
}

TEST_F(BoardViewTest, TheShadowFadesInUnderANewRowAndOnlyNarrowsWhenTheRowStays) {
  view->startEmptyRowAnimation(0);
  EXPECT_DOUBLE_EQ(view->shadow()->alpha(), 0);
  // The fade waits 0.8 s and then takes 0.3 s. The checks are at 790 ms, at 950 ms inside the fade
  // with loose bounds, and at 1150 ms after its end.
  advance(790);
  EXPECT_DOUBLE_EQ(view->shadow()->alpha(), 0);
  advance(160);  // 0.15 s into the 0.3 s fade
  EXPECT_GT(view->shadow()->alpha(), 0.1);
  EXPECT_LT(view->shadow()->alpha(), 0.7);
  advance(200);
  EXPECT_DOUBLE_EQ(view->shadow()->alpha(), 0.7);

  view->startEmptyColumnAnimation(0);  // the row stays: narrower, no new fade
  EXPECT_DOUBLE_EQ(view->shadow()->alpha(), 0.7);
  // The shadow spans the first to the last non-empty column. With column 0 gone it starts at 73
  // and is 567 wide.
  EXPECT_DOUBLE_EQ(view->shadow()->x(), 10 + 63);
  EXPECT_DOUBLE_EQ(view->shadow()->width(), 9 * 63);

  view->startEmptyRowAnimation(1);  // a new row: dark again, then the fade
  EXPECT_DOUBLE_EQ(view->shadow()->alpha(), 0);
  advance(1200);
  EXPECT_DOUBLE_EQ(view->shadow()->alpha(), 0.7);
}

TEST_F(BoardViewTest, ShadowCasesOfTheBottomRowAndOfOneColumnLeft) {
  // Emptying columns alone shows no shadow, because it needs a recorded row to lie under.
  for (int c = 0; c < 9; ++c) view->startEmptyColumnAnimation(c);
  EXPECT_FALSE(view->shadow()->visible());
  view->startEmptyRowAnimation(3);
  EXPECT_TRUE(view->shadow()->visible());
  // Only column 9 is left, so the first and last non-empty columns are the same and the shadow is
  // one cell wide.
  EXPECT_DOUBLE_EQ(view->shadow()->width(), 63);
  EXPECT_DOUBLE_EQ(view->shadow()->x(), 10 + 9 * 63);
  // Row 9 is the last row. There is nothing beneath it for a shadow to fall on.
  view->startEmptyRowAnimation(9);
  EXPECT_FALSE(view->shadow()->visible());
  view->startEmptyColumnAnimation(9);
  // With all ten columns empty there is no valid index, and callers get -1 from both searches.
  EXPECT_EQ(view->getFirstNonEmptyColumnIndex(), -1);
  EXPECT_EQ(view->getLastNonEmptyColumnIndex(), -1);
}

TEST_F(BoardViewTest, AResetMidSweepTakesBackEveryLineClipAndBlick) {
  view->startEmptyRowAnimation(0);
  view->startEmptyColumnAnimation(5);
  // At 100 ms some line clips are running, others still wait for their start, and no sweep image
  // has appeared yet. The reset has to deal with all three states.
  advance(100);
  view->reset();
  // Runs well past the time both sweeps would have ended. A delayed start or clip end that
  // survived the reset would hide a cover or add a child here.
  advance(2000);
  EXPECT_EQ(coversShown(), 100);
  EXPECT_TRUE(clips(BoardView::POOL_EMPTY_LINE_TILE_ANIMATION).empty());
  EXPECT_EQ(blicks(), 0);
  EXPECT_FALSE(view->shadow()->visible());
  EXPECT_FALSE(view->emptyColumnFlag(5));
  EXPECT_EQ(view->emptyLineRowIndex(), -1);
  // The pools got every object back once: the next sweep takes them again and runs to its end.
  view->startEmptyRowAnimation(2);
  advance(2000);
  EXPECT_EQ(coversShown(), 90);
}

TEST_F(BoardViewTest, TouchesReachTheControllerInTileLayerUnitsCutTowardZero) {
  struct Recorder : IBoardViewController {
    void onTapMove(int x, int y) override { log.push_back("move " + std::to_string(x) + "," + std::to_string(y)); }
    void onTapStart(int x, int y) override { log.push_back("start " + std::to_string(x) + "," + std::to_string(y)); }
    void onTapFinish(int x, int y) override { log.push_back("end " + std::to_string(x) + "," + std::to_string(y)); }
    std::vector<std::string> log;
  };
  auto recorder = std::make_shared<Recorder>();
  view->setController(recorder);
  auto boardRoot = std::make_shared<display::Sprite>();
  boardRoot->setX(17);
  boardRoot->setY(190);
  root()->addChild(boardRoot);
  view->attachToRoot(boardRoot);
  EXPECT_EQ(view->parent(), boardRoot.get());
  // The constructor had put the view directly under the root. Attaching it moves it, so the root
  // is left with boardRoot alone.
  EXPECT_EQ(root()->numChildren(), 1u);
  touch(platform::TouchPhase::Began, 17 + 10 - 3.7, 190 + 10 + 40.6);  // on a cover, left of the tiles
  touch(platform::TouchPhase::Moved, 17 + 10 + 100.9, 190 + 10 + 5.2);
  touch(platform::TouchPhase::Ended, 17 + 10 + 100.9, 190 + 10 + 5.2);
  // Stage points lose the root's offset (17, 190) and the layer's 10, then the fraction is
  // dropped. The first x shows the direction: -3.7 becomes -3, where rounding down would give -4.
  EXPECT_THAT(recorder->log, ElementsAre("start -3,40", "move 100,5", "end 100,5"));
}

// The 111 keys.
TEST_F(BoardViewTest, SavesAndRestoresItsShareOfTheUnfinishedGame) {
  view->startEmptyRowAnimation(0);
  view->startEmptyColumnAnimation(9);
  advance(2000);
  view->saveUnfinishedSessionData();
  // One row index, ten column flags and a hundred covers, each written once.
  EXPECT_EQ(store->writes.size(), 111u);
  EXPECT_EQ(store->values.at(StorageConstants::KEY_BOARDVIEW_EMPTYLINE_ROW_INDEX), 0);
  EXPECT_EQ(store->values.at("boardView.emptyColumnFlag_9"), true);
  // Cover keys name the column first and then the row, so this is column 9, row 5.
  EXPECT_EQ(store->values.at("boardView.emptyTileCoverAt_9_5"), false);
  EXPECT_EQ(store->values.at("boardView.emptyTileCoverAt_8_5"), true);

  auto restored = makeBoardView();
  restored->loadUnfinishedSessionData();
  EXPECT_EQ(restored->emptyLineRowIndex(), 0);
  EXPECT_TRUE(restored->emptyColumnFlag(9));
  EXPECT_FALSE(restored->emptyColumnFlag(8));
  for (int c = 0; c < 10; ++c)
    for (int r = 0; r < 10; ++r)
      EXPECT_EQ(restored->cover(c, r)->visible(), view->cover(c, r)->visible()) << c << "," << r;
  EXPECT_TRUE(restored->shadow()->visible());
  // The fade is not saved. A restored shadow starts dark and runs the delay and the fade again,
  // which 1200 ms covers.
  EXPECT_DOUBLE_EQ(restored->shadow()->alpha(), 0);
  advance(1200);
  EXPECT_DOUBLE_EQ(restored->shadow()->alpha(), 0.7);
}

// An empty store has to load like a new board: no row recorded, columns 0 to 9 all non-empty, and
// no cover missing.
TEST_F(BoardViewTest, RestoringFromAnEmptyStoreShowsEveryCover) {
  view->loadUnfinishedSessionData();
  EXPECT_EQ(view->emptyLineRowIndex(), -1);
  EXPECT_EQ(view->getFirstNonEmptyColumnIndex(), 0);
  EXPECT_EQ(view->getLastNonEmptyColumnIndex(), 9);
  EXPECT_EQ(coversShown(), 100);
  EXPECT_FALSE(view->shadow()->visible());
  EXPECT_EQ(store->values.size(), 111u);  // the defaults are stored
}

TEST_F(BoardViewTest, ASaveTakenMidSweepIsRestoredUncovered) {
  view->startEmptyRowAnimation(0);
  view->startEmptyColumnAnimation(0);
  advance(200);
  view->saveUnfinishedSessionData();
  // The clip for column 9 starts only at 360 ms, so at 200 ms its cover is still on and is saved
  // that way.
  EXPECT_EQ(store->values.at("boardView.emptyTileCoverAt_9_0"), true);  // still covered when saved
  auto restored = makeBoardView();
  restored->loadUnfinishedSessionData();
  // The stored cover flags alone would bring these covers back with no clip left to remove them.
  // The recorded row and column flags must win over them.
  for (int c = 0; c < 10; ++c) EXPECT_FALSE(restored->cover(c, 0)->visible()) << c;
  for (int r = 0; r < 10; ++r) EXPECT_FALSE(restored->cover(0, r)->visible()) << r;
  // A row and a column of ten share the corner (0, 0): 100 - 10 - 10 + 1 = 81.
  EXPECT_EQ(coversShownOf(*restored), 81);
}

TEST_F(BoardViewTest, HostileStoredValuesTakeTheirDefaults) {
  // Each bad value fails in its own way: 12 is outside the rows 0 to 9, while a text and a number
  // stand where a bool is expected. The false for cover (4, 4) is well formed and must be kept, so
  // one bad entry does not discard the rest.
  store->values[StorageConstants::KEY_BOARDVIEW_EMPTYLINE_ROW_INDEX] = 12;
  store->values["boardView.emptyColumnFlag_2"] = "yes";
  store->values["boardView.emptyTileCoverAt_3_3"] = 3;
  store->values["boardView.emptyTileCoverAt_4_4"] = false;
  view->loadUnfinishedSessionData();
  EXPECT_EQ(view->emptyLineRowIndex(), -1);
  EXPECT_FALSE(view->emptyColumnFlag(2));
  EXPECT_TRUE(view->cover(3, 3)->visible());
  EXPECT_FALSE(view->cover(4, 4)->visible());
  store->values[StorageConstants::KEY_BOARDVIEW_EMPTYLINE_ROW_INDEX] = -7;
  view->loadUnfinishedSessionData();
  EXPECT_EQ(view->emptyLineRowIndex(), -1);
}

TEST_F(BoardViewTest, WithoutFrameListsThereAreNoClipsYetSweptCoversGoAndNothingCrashes) {
  std::vector<FakeTextureManager::Picture> pictures;
  for (const auto& picture : FakeTextureManager::gamePictures(1))
    if (picture.name.find("Animation") == std::string::npos) pictures.push_back(picture);
  // The textures are swapped before the second view is made, and the faults are cleared so that
  // the list holds just what that view reports.
  textures = std::make_shared<FakeTextureManager>(pictures);
  faults.clear();
  auto bare = makeBoardView();
  root()->addChild(bare);
  EXPECT_EQ(faults, (std::vector<std::string>{"frames not found, name = tileMatchAnimation",
                                              "frames not found, name = emptyLineTileAnimation"}));
  // This tile view is also made after the swap, so it has no clip of its own. The three setters
  // below must cope with that.
  auto tileView = makeTileView("a");
  auto tile = Tile::create(bus, tileView, "a");
  bare->registerTileView(tileView);
  EXPECT_EQ(tileView->lastTileAnimation(), nullptr);
  tileView->setSelected(true);
  tileView->setIsLastSelected(true);
  tileView->setIsInCorrectWord(true);
  bare->prepareTileForMatchAnimation(tile);
  bare->startMatchAnimation();
  bare->startEmptyRowAnimation(0);
  advance(2000, 50);
  // The completion comes from the start's own timer, so it arrives even though no clip was played.
  EXPECT_EQ(completions(), 1);
  // Normally a cover goes when its clip ends. Without clips the sweep must still remove it, or the
  // emptied row would stay covered.
  for (int c = 0; c < 10; ++c) EXPECT_FALSE(bare->cover(c, 0)->visible()) << c;
  EXPECT_EQ(bare->delayedTileMatchAnimationsCount(), 0);
}

}  // namespace
}  // namespace zandle::game::testing
