/*
 * Checks what a tile view shows: which of its stacked pictures are visible in each state, the clip
 * on the last tile of a valid word, the arrow to the next tile, and the drawn position between
 * updates. State setters act at once on the children, while a changed position is a target that
 * renderObject approaches. The arrow lives in a separate layer given by setConnectionsRoot and
 * follows the drawn tile. Most checks are parameter tables, where each case builds a fresh
 * fixture.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "display/Scene.h"
#include "game/gameplay/tile/TileConstants.h"
#include "game/gameplay/tile/TileView.h"
#include "game/support/ViewFixture.h"

namespace zandle::game::testing {
namespace {

using ::testing::ElementsAreArray;

// The children of a tile view, bottom to top.
const std::vector<std::string> CHILDREN = {"tileBg",          "selectedWrong", "selectedCorrect",
                                           "lastWrong",       "lastCorrect",   "markedForDestroy",
                                           "markedByPowerup", "lastTileClip",  "letter"};

// Names children by their index, so CHILDREN has to match the order in which the view adds them. A
// view with more children than names makes at() throw once the extra one is visible.
std::vector<std::string> visibleChildren(const TileView& view) {
  std::vector<std::string> shown;
  for (std::size_t i = 0; i < view.numChildren(); ++i)
    if (view.getChildAt(i)->visible()) shown.push_back(CHILDREN.at(i));
  return shown;
}

// One state: the calls that lead to it, and the picture names expected from bottom to top,
// compared in that order.
struct StateCase {
  // Becomes part of the test's name, so it must be unique and made of letters, digits or
  // underscores.
  std::string name;
  std::function<void(TileView&)> apply;
  std::vector<std::string> visible;
  bool clipRunning;
};

// The tile's own order: selection first, then the last-tile flag, then the board's validity.
void chooseLast(TileView& v, bool valid) {
  // The order matters: validity set after the last-tile flag changes the last-tile picture and
  // leaves selectedWrong showing, whereas on a tile that is not last it switches to
  // selectedCorrect.
  v.setSelected(true);
  v.setIsLastSelected(true);
  v.setIsInCorrectWord(valid);
}

class TileViewStateTest : public ::testing::TestWithParam<StateCase> {};

TEST_P(TileViewStateTest, ShowsTheChildrenOfItsState) {
  ViewFixture fixture;
  const auto view = fixture.makeTileView("c");
  // Guards the index lookup in visibleChildren before any names are compared.
  ASSERT_EQ(view->numChildren(), CHILDREN.size());
  GetParam().apply(*view);
  EXPECT_THAT(visibleChildren(*view), ElementsAreArray(GetParam().visible));
  const auto& clip = view->lastTileAnimation();
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->isPlaying(), GetParam().clipRunning);
  // Playing and being on the scene's clock have to agree: a stopped clip must not stay on the
  // clock, and a playing one needs it to advance.
  EXPECT_EQ(fixture.scene_->animationClock().contains(clip.get()), GetParam().clipRunning);
  EXPECT_FALSE(clip->touchable());
  EXPECT_DOUBLE_EQ(clip->x(), -1.0);
  EXPECT_DOUBLE_EQ(clip->y(), -1.0);
  EXPECT_TRUE(fixture.faults.empty()) << fixture.faults.front();
}

// Covers each state alone and then the changes between them. The clip runs in just those cases
// where the tile is last, the word is valid and no powerup mark covers it.
INSTANTIATE_TEST_SUITE_P(
    States, TileViewStateTest,
    ::testing::Values(
        StateCase{"plain", [](TileView&) {}, {"tileBg", "letter"}, false},
        StateCase{"chosen", [](TileView& v) { v.setSelected(true); }, {"tileBg", "selectedWrong", "letter"}, false},
        StateCase{"chosenValid",
                  [](TileView& v) {
                    v.setSelected(true);
                    v.setIsInCorrectWord(true);
                  },
                  {"tileBg", "selectedCorrect", "letter"},
                  false},
        StateCase{"last",
                  [](TileView& v) { chooseLast(v, false); },
                  {"tileBg", "selectedWrong", "lastWrong", "letter"},
                  false},
        StateCase{"lastValid",
                  [](TileView& v) { chooseLast(v, true); },
                  {"tileBg", "selectedWrong", "lastCorrect", "lastTileClip", "letter"},
                  true},
        StateCase{"markedForDestroy",
                  [](TileView& v) { v.setMarkedForDestroy(true); },
                  {"tileBg", "markedForDestroy", "letter"},
                  false},
        StateCase{
            "markedByPowerup", [](TileView& v) { v.setMarkedByPowerup(true); }, {"markedByPowerup", "letter"}, false},
        StateCase{"wildcard", [](TileView& v) { v.setIsWildcard(true); }, {"tileBg", "letter"}, false},
        // The next tile of the word is added, and the longer word is not valid.
        StateCase{"lastValidThenAnotherAdded",
                  [](TileView& v) {
                    chooseLast(v, true);
                    v.setConnectionDirection(TileConstants::ARROW_POSITION_E);
                    v.setIsLastSelected(false);
                    v.setIsInCorrectWord(false);
                  },
                  {"tileBg", "selectedWrong", "letter"},
                  false},
        StateCase{"lastValidMarked",
                  [](TileView& v) {
                    chooseLast(v, true);
                    // The mark replaces tileBg and hides the last-tile picture with its clip, but
                    // selectedWrong stays.
                    v.setMarkedByPowerup(true);
                  },
                  {"selectedWrong", "markedByPowerup", "letter"},
                  false},
        StateCase{"lastValidMarkedThenUnmarked",
                  [](TileView& v) {
                    chooseLast(v, true);
                    v.setMarkedByPowerup(true);
                    // Removing the mark brings back the earlier state without a new selection, and
                    // the clip runs again.
                    v.setMarkedByPowerup(false);
                  },
                  {"tileBg", "selectedWrong", "lastCorrect", "lastTileClip", "letter"},
                  true},
        StateCase{"unselected",
                  [](TileView& v) {
                    chooseLast(v, true);
                    // Clearing the last-tile flag first and the selection second must leave the
                    // same picture as a tile never chosen.
                    v.setIsLastSelected(false);
                    v.setSelected(false);
                  },
                  {"tileBg", "letter"},
                  false}),
    [](const auto& info) { return info.param.name; });

TEST(TileViewClip, GoesOnFromItsFrameWhenStartedAgainAndLeavesTheClockAtDestroy) {
  ViewFixture fixture;
  const auto view = fixture.makeTileView();
  chooseLast(*view, true);
  const auto& clip = view->lastTileAnimation();
  // One frame at 24 a second lasts about 41.7 ms. The extra millisecond gets past the frame's edge
  // without reaching the next: two such calls make about 85.3 ms, just over two frames.
  fixture.frame(1000.0 / 24 + 1);
  ASSERT_EQ(clip->currentFrame(), 1u);
  view->setIsInCorrectWord(true);  // the board sets validity again after every change
  // Starting a running clip again must not rewind it to frame 0.
  EXPECT_EQ(clip->currentFrame(), 1u);
  fixture.frame(1000.0 / 24 + 1);
  EXPECT_EQ(clip->currentFrame(), 2u);  // on the clock once: one frame per frame time
  view->destroy();
  EXPECT_FALSE(fixture.scene_->animationClock().contains(clip.get()));
}

TEST(TileViewClip, AMissingLetterPictureIsAnImageWithoutTextureAndOneSoftFault) {
  ViewFixture fixture;
  const auto view = fixture.makeTileView("*");
  // The letter's place is kept even without a picture, so the child indexes stay valid.
  ASSERT_EQ(view->numChildren(), CHILDREN.size());
  EXPECT_THAT(fixture.faults, ElementsAreArray({"picture not found, name = *_normal"}));
  fixture.root()->addChild(view);
  fixture.frame(16);  // draws without a crash
}

// Arrow codes against the image shown, its set and its top-left corner.
struct ArrowCase {
  int code;
  // Middle part of the picture name: "SE" gives tileArrowSEcorrect or tileArrowSEwrong. When it is
  // null, the offsets in the row are not used.
  const char* letters;      // none: no image
  double offsetX, offsetY;  // in base units, with T = 63; NaN-free: the diagonals use dW = dH = 46
};

// The first parameter is the factor passed to the fixture, by which the base offsets are
// multiplied.
class TileArrowTest : public ::testing::TestWithParam<std::tuple<int, ArrowCase>> {};

TEST_P(TileArrowTest, ShowsTheDirectionsImageAtItsOffset) {
  const auto [f, c] = GetParam();
  ViewFixture fixture(f);
  const auto view = fixture.makeTileView();
  auto layer = std::make_shared<display::Sprite>();
  view->setConnectionsRoot(layer);
  const double t = fixture.tile();
  // A position away from zero makes sure the arrow adds its offset to the tile's place.
  view->setX(2 * t);
  view->setY(3 * t);
  view->setSelected(true);
  view->setIsInCorrectWord(true);
  view->setConnectionDirection(TileConstants::ARROW_POSITION_SE);  // offsets to keep when no arrow shows
  view->setConnectionDirection(c.code);
  const auto& arrow = *view->connection();
  EXPECT_EQ(arrow.parent(), layer.get());
  if (!c.letters) {
    EXPECT_EQ(arrow.numChildren(), 0u);
    // Code 0 or 13 removes the image but keeps the offsets of the SE arrow set just before: 26.5
    // at factor 1 and 53 at factor 2.
    EXPECT_DOUBLE_EQ(arrow.offsetX(), (31.5 - 5) * f);
    EXPECT_DOUBLE_EQ(arrow.offsetY(), (31.5 - 5) * f);
    return;
  }
  ASSERT_EQ(arrow.numChildren(), 1u);
  const auto image = std::dynamic_pointer_cast<display::Image>(arrow.getChildAt(0));
  const std::string base = std::string("tileArrow") + c.letters;
  EXPECT_EQ(image->texture(), fixture.textures->getTextureInAtlas(base + "correct"));
  EXPECT_DOUBLE_EQ(arrow.offsetX(), c.offsetX * f);
  EXPECT_DOUBLE_EQ(arrow.offsetY(), c.offsetY * f);
  // An image's position is its centre, hence the half width and height. For E at factor 1, x is
  // 126 + 53 = 179 plus half the width, and y is 189 + 23.5 = 212.5 plus half the height.
  const double x = 2 * t + c.offsetX * f + image->width() / 2;
  const double y = 3 * t + c.offsetY * f + image->height() / 2;
  EXPECT_DOUBLE_EQ(image->x(), x);
  EXPECT_DOUBLE_EQ(image->y(), y);

  // The word stops being valid: the same arrow changes colour in place.
  view->setIsInCorrectWord(false);
  // Still one child: the new picture takes the place of the old one and is not laid over it.
  ASSERT_EQ(arrow.numChildren(), 1u);
  const auto wrong = std::dynamic_pointer_cast<display::Image>(arrow.getChildAt(0));
  EXPECT_EQ(wrong->texture(), fixture.textures->getTextureInAtlas(base + "wrong"));
  EXPECT_DOUBLE_EQ(wrong->x(), x);
  EXPECT_DOUBLE_EQ(wrong->y(), y);
}

// Runs every code at both factors. The value 31.5 is half a tile of 63, so N starts at x 31.5 - 9
// = 22.5 and y -9, above the tile's top edge. Codes 0 and 13 stand for no arrow.
INSTANTIATE_TEST_SUITE_P(
    Codes, TileArrowTest,
    ::testing::Combine(::testing::Values(1, 2),
                       ::testing::Values(ArrowCase{12, "N", 31.5 - 9, -9}, ArrowCase{1, "NE", 31.5 - 5, 31.5 - 46 - 23},
                                         ArrowCase{3, "E", 63 - 10, 31.5 - 8}, ArrowCase{5, "SE", 31.5 - 5, 31.5 - 5},
                                         ArrowCase{6, "S", 31.5 - 9, 63 - 9},
                                         ArrowCase{7, "SW", 31.5 - 46 - 23, 31.5 - 5}, ArrowCase{9, "W", -10, 31.5 - 8},
                                         ArrowCase{11, "NW", 31.5 - 46 - 22, -46 + 11}, ArrowCase{0, nullptr, 0, 0},
                                         ArrowCase{13, nullptr, 0, 0})),
    [](const auto& info) {
      // Gives names such as f2_code5, which stay unique because no code appears twice.
      return "f" + std::to_string(std::get<0>(info.param)) + "_code" + std::to_string(std::get<1>(info.param).code);
    });

TEST(TileArrow, FollowsTheDrawnTileAndLeavesTheLayerWhenUnselected) {
  ViewFixture fixture;
  const auto view = fixture.makeTileView();
  auto layer = std::make_shared<display::Sprite>();
  view->setConnectionsRoot(layer);
  // The first position is taken at once, so the later setY(20) is a move that rendering has to
  // carry out.
  view->setX(0);
  view->setY(0);
  view->setSelected(true);
  view->setConnectionDirection(TileConstants::ARROW_POSITION_E);
  view->setY(20);
  view->renderObject(0.5);
  const auto image = view->connection()->getChildAt(0);
  // Half of the way to 20 is drawn, so the arrow sits at 10 + 23.5 plus half its height. Following
  // the target would give 20 + 23.5.
  EXPECT_DOUBLE_EQ(image->y(), 10 + (31.5 - 8) + image->height() / 2);
  view->setSelected(false);
  // Unselecting takes the arrow out of the shared layer, which otherwise would keep showing it.
  EXPECT_EQ(view->connection()->parent(), nullptr);
}

// Where the tile is drawn after renders at given phases, starting on its cell with a target 10 below.
struct PositionCase {
  std::string name;
  // Passed to renderObject one after another; an empty list checks the position before any render.
  std::vector<double> phases;
  double drawnY;
};

class TileDrawnPositionTest : public ::testing::TestWithParam<PositionCase> {};

TEST_P(TileDrawnPositionTest, MovesThePhaseOfTheRemainingDistance) {
  ViewFixture fixture;
  const auto view = fixture.makeTileView();
  // The drawn place is read through localToGlobal, so the view has to hang under the stage's root.
  fixture.root()->addChild(view);
  view->setX(3 * fixture.tile());
  view->setY(2 * fixture.tile());
  // A new tile sits on its cell at once.
  EXPECT_DOUBLE_EQ(view->localToGlobal({0, 0}).x, 3 * fixture.tile());
  EXPECT_DOUBLE_EQ(view->localToGlobal({0, 0}).y, 2 * fixture.tile());
  view->setY(2 * fixture.tile() + 10);
  EXPECT_DOUBLE_EQ(view->y(), 2 * fixture.tile() + 10);  // reads give the target
  // Each render covers its share of what is left, not of the whole way: with 0.5 twice, 10 gives 5
  // and then 2.5 more, so 7.5.
  for (const double phase : GetParam().phases) view->renderObject(phase);
  EXPECT_DOUBLE_EQ(view->localToGlobal({0, 0}).y, 2 * fixture.tile() + GetParam().drawnY);
  EXPECT_DOUBLE_EQ(view->localToGlobal({0, 0}).x, 3 * fixture.tile());
}

// Phases outside 0 to 1 count as the nearer end: 1.7 draws the tile on its target and not beyond,
// and -0.5 leaves it where it was.
INSTANTIATE_TEST_SUITE_P(Phases, TileDrawnPositionTest,
                         ::testing::Values(PositionCase{"none", {}, 0}, PositionCase{"half", {0.5}, 5},
                                           PositionCase{"halfTwice", {0.5, 0.5}, 7.5}, PositionCase{"one", {1}, 10},
                                           PositionCase{"aboveOne", {1.7}, 10}, PositionCase{"belowZero", {-0.5}, 0}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace zandle::game::testing
