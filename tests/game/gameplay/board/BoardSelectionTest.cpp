#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "game/gameplay/board/support/BoardFixture.h"
#include "game/gameplay/event/GameplayEvents.h"
#include "game/gameplay/event/Rectangle.h"

namespace zandle::game {
namespace {

using testing::BoardFixture;

// Runs a touch script on the fixture. Steps, separated by spaces (c and r one digit each):
//   tCR  a finger comes down on cell (c, r)      mCR  it moves to the cell's centre
//   l    it lifts                                 pCR  a tap: down on the cell and up again
//   Mx,y it moves to the point (x, y)            z / u  the board is paused / resumed
//   w    the 0.3 s of the match animation end    k    one logic step
//   s    the match animation ends and every tile comes to rest
//   TCR / LCR  a second finger comes down on / lifts from cell (c, r)
//   x    the finger lifts, but neither end reaches the board
//   Dx,y a finger comes down on the point (x, y), on the tile there if any
void run(BoardFixture& f, const std::string& script) {
  std::istringstream in(script);
  std::string step;
  while (in >> step) {
    const char op = step[0];
    const int c = step.size() > 1 ? step[1] - '0' : 0;
    const int r = step.size() > 2 ? step[2] - '0' : 0;
    switch (op) {
      case 't':
        f.touch(c, r);
        break;
      case 'm':
        f.move(c, r);
        break;
      case 'l':
        f.lift();
        break;
      case 'p':
        f.tap(c, r);
        break;
      case 'M':
      case 'D': {
        const auto comma = step.find(',');
        const int x = std::stoi(step.substr(1, comma - 1));
        const int y = std::stoi(step.substr(comma + 1));
        op == 'M' ? f.movePoint(x, y) : f.touchAt(x, y);
        break;
      }
      case 'x':
        f.liftUnheard();
        break;
      case 'z':
        f.board->setPaused(true);
        break;
      case 'u':
        f.board->setPaused(false);
        break;
      case 'w':
        f.view->completeMatchAnimation();
        break;
      case 'k':
        f.board->updateLogic(BoardFixture::STEP_MS);
        break;
      case 's':
        f.settle();
        break;
      case 'T':
        f.secondDown(c, r);
        break;
      case 'L':
        f.secondUp(c, r);
        break;
      default:
        FAIL() << "unknown step " << step;
    }
  }
}

// The default grid: "cats" along row 0 from column 0, "bat" along row 2; the rest forms no word.
// Scores: cat 27, cats 44, bat 36.
TEST(BoardSelectionTest, TouchScripts) {
  const struct {
    const char* what;
    const char* script;
    const char* chosen;  // after the script
    int submitted;       // words wiped
    int gameScore;
  } cases[] = {
      {"drag across a valid word and lift", "t00 m10 m20 l", "cat", 1, 27},
      {"drag over a non-neighbour passes it over", "t00 m20", "c", 0, 0},
      {"drag on after passing a non-neighbour", "t00 m20 m10 m20", "cat", 0, 0},
      {"drag back over a chosen tile cuts the word before it", "t00 m10 m20 m10", "c", 0, 0},
      {"moving again over it chooses it again", "t00 m10 m20 m10 m10", "ca", 0, 0},
      {"dragging back over the first tile and on starts at it again", "t00 m10 m20 m00 m00 m10", "ca", 0, 0},
      {"the same cell twice in a row changes nothing", "t00 m10 m10 m10", "ca", 0, 0},
      {"a tap on a non-neighbour starts a new word", "p00 p20", "t", 0, 0},
      {"taps on neighbours build a word", "p00 p10 p20", "cat", 0, 0},
      {"a tap on the last tile of a tapped valid word submits it", "p00 p10 p20 p20", "cat", 1, 27},
      {"a tap on the only chosen tile drops it", "p00 p00", "", 0, 0},
      {"a tap on the last tile of an invalid word keeps it", "p00 p10 p10", "ca", 0, 0},
      {"a tap on a middle tile cuts the word after it", "p00 p10 p20 p10", "ca", 0, 0},
      {"a two-letter listed word is never submitted by a drag", "t10 m20 l", "at", 0, 0},
      {"nor by a tap on its last tile", "p10 p20 p20", "at", 0, 0},
      {"an invalid word stays chosen when the finger lifts", "t00 m10 l", "ca", 0, 0},
      {"a tap then a drag: the lift submits", "p00 t10 m20 l", "cat", 1, 27},
      {"the last tile added by a tap: the lift does not submit", "p00 p10 t20 m20 l", "cat", 0, 0},
      {"...and a tap on it again does", "p00 p10 t20 m20 l p20", "cat", 1, 27},
      {"dragged, lifted invalid, extended by a tap, tapped again", "t00 m10 l p20 p20", "cat", 1, 27},
      {"a point right of the grid", "t00 M700,31", "c", 0, 0},
      {"a point below the grid", "t00 M31,700", "c", 0, 0},
      {"a point in the next cell beyond the hit radius", "t00 M64,31", "c", 0, 0},
      {"a point in the next cell within the hit radius", "t00 M64,31 M80,31", "ca", 0, 0},
      {"with nothing chosen a point left of the layer counts as column 0", "t00 m10 m00 M-20,31", "c", 0, 0},
      {"but not a whole cell left of it", "t00 m10 m00 M-70,31", "", 0, 0},
      {"touches while paused are dropped", "z t00 m10 m20 l", "", 0, 0},
      {"a drag step while paused is dropped", "t00 z m10 u m20", "c", 0, 0},
      {"a lift while paused still ends the drag: a far tap starts a new word", "t00 z l u p20", "t", 0, 0},
      {"a submission at the lift refuses touches until the fall: no cat to cats", "t00 m10 m20 l p30 p30 s", "", 1, 27},
      {"the same after a tapped submission", "p00 p10 p20 p20 p30 p30 s", "", 1, 27},
      {"a drag started in the 0.3 s does nothing", "t00 m10 m20 l t02 m12 m22 l s", "", 1, 27},
      {"while tiles fall touches are dropped", "t02 m12 m22 l w p05 p06 p07 p07", "", 1, 36},
      {"after the fall the board takes touches again", "t02 m12 m22 l s p00 p01", "c", 1, 36},
      {"a second finger's tap during a drag changes nothing", "t00 m10 T55 L55 m20 l", "cat", 1, 27},
      {"a second finger lifting first leaves the drag on", "t00 T55 m10 L55 m20 l", "cat", 1, 27},
      {"the first finger lifting first ends the word, not the second's", "t00 m10 m20 T55 l L55", "cat", 1, 27},
      {"after a dragged word's fall a tapped word is not submitted by a lift", "t02 m12 m22 l s p01 p11 p21", "cat", 1,
       36},
      {"...but by a tap on its last tile", "t02 m12 m22 l s p01 p11 p21 p21", "cat", 2, 63},
      {"after a tapped submission a drag from an emptied cell picks nothing up", "p00 p10 p20 p20 s t00 m02 m12 m22 l",
       "", 1, 27},
      {"...nor one from the board's frame", "p00 p10 p20 p20 s D-30,-30 m02 m12 m22 l", "", 1, 27},
      {"...until a touch starts on a tile", "p00 p10 p20 p20 s t00 m02 l t02 m12 m22 l", "bat", 2, 63},
      {"a finger held on its tapped submission drags nothing after the fall", "p00 p10 p20 t20 s m02 m12 m22 l", "", 1,
       27},
      {"a touch whose ends were lost leaves the board hearing the next", "t00 m10 x p02 p12 p22 p22", "bat", 1, 36},
      {"...also one begun off the tiles", "D-30,-30 x t00 m10 m20 l", "cat", 1, 27},
      {"...and a second finger after it is still left out", "t00 x t02 T55 L55 m12 m22 l", "bat", 1, 36},
      {"...and a drag begun off the tiles after it picks nothing up", "t00 x D-30,-30 m10 m20 l", "c", 0, 0},
      {"a pause ends the drag: moves after the resume pick nothing", "t00 m10 z u m20 l", "ca", 0, 0},
      {"a pause ends the drag: its lift after the resume submits nothing", "t00 m10 m20 z u l", "cat", 0, 0},
      {"a touch ended by a pause and then lost holds nothing", "t00 m10 z u x p02", "b", 0, 0},
  };
  for (const auto& c : cases) {
    BoardFixture f;
    f.deal();
    run(f, c.script);
    EXPECT_EQ(f.board->getSelectedString(), c.chosen) << c.what << ": " << c.script;
    EXPECT_EQ(f.count(GameplayEvent::GAMEPLAY_WORD_COLLAPSED), c.submitted) << c.what << ": " << c.script;
    EXPECT_EQ(f.board->gameScore(), c.gameScore) << c.what << ": " << c.script;
    EXPECT_EQ(f.board->levelScore(), c.gameScore) << c.what << ": " << c.script;
  }
}

TEST(BoardSelectionTest, ChosenTilesCarryMarksArrowsAndValidity) {
  BoardFixture f;
  f.deal();
  run(f, "p00 p10 p20");
  EXPECT_EQ(f.viewOf(0, 0)->connectionDirection, TileConstants::ARROW_POSITION_E);
  EXPECT_EQ(f.viewOf(1, 0)->connectionDirection, TileConstants::ARROW_POSITION_E);
  EXPECT_FALSE(f.viewOf(0, 0)->isLastSelected());
  EXPECT_TRUE(f.viewOf(2, 0)->isLastSelected());
  for (int c = 0; c < 3; ++c) EXPECT_TRUE(f.viewOf(c, 0)->isInCorrectWord()) << c;

  // The arrow codes toward each neighbour, from the tile at (4, 4).
  const struct {
    int c, r, code;
  } arrows[] = {{5, 3, 1}, {5, 4, 3}, {5, 5, 5}, {4, 5, 6}, {3, 5, 7}, {3, 4, 9}, {3, 3, 11}, {4, 3, 12}};
  for (const auto& a : arrows) {
    BoardFixture g;
    g.deal();
    g.tap(4, 4);
    g.tap(a.c, a.r);
    EXPECT_EQ(g.viewOf(4, 4)->connectionDirection, a.code) << a.c << "," << a.r;
    EXPECT_TRUE(g.viewOf(a.c, a.r)->isLastSelected());
  }

  // Cut back by a tap on the middle tile: the tiles after it lose their marks, the kept last one its arrow.
  run(f, "p10");
  EXPECT_FALSE(f.viewOf(2, 0)->selected());
  EXPECT_TRUE(f.viewOf(1, 0)->isLastSelected());
  EXPECT_EQ(f.viewOf(1, 0)->connectionDirection, TileConstants::ARROW_POSITION_UNKNOWN);
  EXPECT_FALSE(f.viewOf(0, 0)->isInCorrectWord());
}

TEST(BoardSelectionTest, WordReportsAndSubmissionOrder) {
  BoardFixture f;
  f.deal();
  f.events.sent.clear();
  run(f, "p00 p10 p10 p20");
  EXPECT_EQ(f.reportedWords(), (std::vector<std::string>{"c", "ca", "ca", "cat"}));
  // Each tap's answer follows its word report (the tile sound hangs on it); the lifts change nothing.
  const std::vector<std::string> added{
      GameplayEvent::GAMEPLAY_TILE_SELECTED, GameplayEvent::GAMEPLAY_WORD_SCORE_CHANGED,
      GameplayEvent::GAMEPLAY_TILE_SELECTED_AND_APPROVED, GameplayEvent::GAMEPLAY_TILE_STOP_SELECTION};
  const std::vector<std::string> cutBack{
      GameplayEvent::GAMEPLAY_TILE_UNSELECTED, GameplayEvent::GAMEPLAY_WORD_SCORE_CHANGED,
      GameplayEvent::GAMEPLAY_TILE_UNSELECTED_AND_APPROVED, GameplayEvent::GAMEPLAY_TILE_STOP_SELECTION};
  std::vector<std::string> expected;
  for (const auto* tap : {&added, &added, &cutBack, &added}) expected.insert(expected.end(), tap->begin(), tap->end());
  EXPECT_EQ(f.events.sentTypes(), expected);
  EXPECT_EQ(f.events.payloads<TileUnselectedAndApproved>(),
            std::vector<std::shared_ptr<ITile>>{f.board->getTile(1, 0)});
  EXPECT_EQ(f.lastWord().score(), 27);
  EXPECT_TRUE(f.lastWord().isWordValid());
  f.events.sent.clear();
  f.view->calls.clear();
  run(f, "p20");
  // Scores first, then the wipe in its order (columns from the right, rows from the top), then the word.
  EXPECT_EQ(
      f.events.sentTypes(),
      (std::vector<std::string>{GameplayEvent::GAMEPLAY_TILE_UNSELECTED, GameplayEvent::GAMEPLAY_GAME_SCORE_CHANGED,
                                GameplayEvent::GAMEPLAY_WORD_COLLAPSED, GameplayEvent::GAMEPLAY_WORD_SCORE_CHANGED}));
  EXPECT_EQ(f.view->calls, (std::vector<std::string>{"match 2,0", "match 1,0", "match 0,0", "startMatch"}));
  const auto rect = std::any_cast<Rectangle>(f.events.sent[2].data);
  EXPECT_EQ(rect.x, 0);
  EXPECT_EQ(rect.y, 0);
  EXPECT_EQ(rect.width, 3 * 63);
  EXPECT_EQ(rect.height, 63);
  EXPECT_EQ(f.board->bestWord(), "cat");
  // Wiped tiles are off the tile layer at once and destroyed in the logic step after the fall.
  EXPECT_EQ(f.view->tileViews.size(), 97u);
  f.settle();
  EXPECT_EQ(f.reportedWords().back(), "");
  EXPECT_EQ(f.board->getTile(0, 0), nullptr);
  EXPECT_TRUE(f.factory->made[0]->destroyed);
}

TEST(BoardSelectionTest, BestWordKeepsTheFirstOfEqualScores) {
  BoardFixture f({"cat.......", "..........", "act.......", "..........", "..........", "..........", "..........",
                  "..........", "..........", ".........."});
  f.deal();
  run(f, "t02 m12 m22 l s t01 m11 m21 l s");
  EXPECT_EQ(f.board->bestWord(), "act");
  EXPECT_EQ(f.board->bestWordScore(), 27);
  EXPECT_EQ(f.board->gameScore(), 54);
}

TEST(BoardSelectionTest, PausedIsAnnouncedEveryTime) {
  BoardFixture f;
  f.deal();
  f.events.sent.clear();
  f.board->setPaused(true);
  f.board->setPaused(true);
  f.board->setPaused(false);
  EXPECT_EQ(f.events.sentTypes(),
            (std::vector<std::string>{GameplayEvent::GAMEPLAY_PAUSED, GameplayEvent::GAMEPLAY_PAUSED,
                                      GameplayEvent::GAMEPLAY_RESUMED}));
}

TEST(BoardSelectionTest, ForcedClearDropsTheWord) {
  BoardFixture f;
  f.deal();
  run(f, "p00 p10");
  f.sendOnGameplay(GameplayEvent::GAMEPLAY_TILE_FORCE_SELECTION_TO_REMOVE);
  EXPECT_EQ(f.board->getSelectedString(), "");
  EXPECT_FALSE(f.viewOf(0, 0)->selected());
}

// Dealing again while a word is chosen and its fall pending: the old tiles are unselected before they
// are destroyed, and the new board takes touches at once.
TEST(BoardSelectionTest, DealingAgainMidWordStartsClean) {
  BoardFixture f;
  f.deal();
  run(f, "t02 m12 m22 l p00");
  const auto oldTile = f.board->getTile(0, 0);
  f.events.sent.clear();
  f.deal(2, false);
  // The deal announces the kept score.
  EXPECT_EQ(f.sentInts(GameplayEvent::GAMEPLAY_GAME_SCORE_CHANGED), std::vector<int>{36});
  EXPECT_FALSE(oldTile->selected());
  EXPECT_EQ(f.board->getSelectedString(), "");
  EXPECT_EQ(f.board->gameScore(), 36);
  EXPECT_EQ(f.board->levelScore(), 0);
  EXPECT_EQ(f.board->levelNumber(), 2);
  EXPECT_EQ(f.view->tileViews.size(), 100u);
  // The pending end of the old match animation lets nothing fall on the new board.
  f.view->completeMatchAnimation();
  EXPECT_EQ(f.board->getTile(0, 2)->symbol(), "b");
  run(f, "t00 m10 m20 l");
  EXPECT_EQ(f.board->gameScore(), 36 + 27);
}

}  // namespace
}  // namespace zandle::game
