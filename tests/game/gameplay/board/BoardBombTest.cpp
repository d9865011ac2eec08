#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/gameplay/board/support/BoardFixture.h"
#include "game/gameplay/powerup/IBombTilePowerup.h"
#include "game/gameplay/powerup/IWildcardTilePowerup.h"

namespace zandle::game {
namespace {

using testing::BoardFixture;

const PowerupKind BOMB = typeid(IBombTilePowerup);
const PowerupKind WILDCARD = typeid(IWildcardTilePowerup);

// A drag position over the cell's centre, relative to the board's root: the tile layer lies 10 units
// inside the view.
int rootPoint(int index) { return 10 + BoardFixture::centre(index); }

void markAt(BoardFixture& f, int column, int row, PowerupKind kind = BOMB) {
  f.board->markTileByPowerup(rootPoint(column), rootPoint(row), kind);
}

std::vector<int> bombSums(const BoardFixture& f) {
  std::vector<int> sums;
  for (const auto& sent : f.events.sent) {
    if (sent.type != GameplayEvent::GAMEPLAY_WORD_SCORE_CHANGED) continue;
    const auto& info = std::any_cast<const WordInfo&>(sent.data);
    if (info.word() == "*BOMB*") sums.push_back(info.score());
  }
  return sums;
}

TEST(BoardBombTest, MarksFollowTheDrag) {
  BoardFixture f;
  f.deal();
  f.events.sent.clear();
  markAt(f, 1, 0);  // c a t / x q z...: the area of (1, 0) is columns 0 to 2, rows 0 and 1
  EXPECT_EQ(f.board->getTileMarkedByPowerup(), f.board->getTile(1, 0));
  EXPECT_TRUE(f.viewOf(1, 0)->markedByPowerup());
  EXPECT_FALSE(f.viewOf(1, 0)->markedForDestroy());
  EXPECT_TRUE(f.viewOf(0, 0)->markedForDestroy());
  EXPECT_TRUE(f.viewOf(2, 1)->markedForDestroy());
  EXPECT_FALSE(f.viewOf(3, 0)->markedForDestroy());
  markAt(f, 1, 0);  // again over the same tile: reported again
  markAt(f, 5, 5);
  EXPECT_FALSE(f.viewOf(1, 0)->markedByPowerup());
  EXPECT_FALSE(f.viewOf(0, 0)->markedForDestroy());
  EXPECT_TRUE(f.viewOf(4, 4)->markedForDestroy());
  f.board->markTileByPowerup(rootPoint(12), rootPoint(5), BOMB);  // off the grid
  EXPECT_EQ(f.board->getTileMarkedByPowerup(), nullptr);
  EXPECT_FALSE(f.viewOf(4, 4)->markedForDestroy());
  // 4+1+4 and three fillers; then the old area cleared and the new one marked (nine fillers); leaving.
  EXPECT_EQ(bombSums(f), (std::vector<int>{12, 12, 12, 9, 9}));
  // While marked, the board view's touches are refused; once cleared they are taken again.
  markAt(f, 1, 0);
  f.touch(0, 0);
  f.move(1, 0);
  EXPECT_EQ(f.board->getSelectedString(), "c");
  f.lift();
}

// The cell under the finger is counted from the tile layer, which lies inside the view.
TEST(BoardBombTest, TheCellUnderTheFingerCountsFromTheTileLayer) {
  const struct {
    int x, y;
    int column, row;  // -1: nothing marked
  } cases[] = {
      {5, 5, -1, -1},      // inside the view, above and left of the tiles
      {68, 40, 0, 0},      // 58 units into the layer: still the first column
      {74, 40, 1, 0},      // 64 units in
      {10, 10, 0, 0},      // the layer's corner
      {639, 639, 9, 9},    // its last unit
      {640, 300, -1, -1},  // just past it
  };
  for (const auto& c : cases) {
    BoardFixture f;
    f.deal();
    f.board->markTileByPowerup(c.x, c.y, BOMB);
    const auto marked = f.board->getTileMarkedByPowerup();
    EXPECT_EQ(marked, c.column < 0 ? nullptr : f.board->getTile(c.column, c.row)) << c.x << "," << c.y;
  }
  // The view's own position within the root counts too.
  BoardFixture f;
  f.deal();
  f.view->origin = {100, 0};
  f.board->markTileByPowerup(68, 40, BOMB);
  EXPECT_EQ(f.board->getTileMarkedByPowerup(), nullptr);
  f.board->markTileByPowerup(168, 40, BOMB);
  EXPECT_EQ(f.board->getTileMarkedByPowerup(), f.board->getTile(0, 0));
}

TEST(BoardBombTest, AreaWipedAtACornerAndAnEdge) {
  const struct {
    const char* what;
    int column, row;
    int tiles;
    int sum;
    std::vector<std::string> after;
  } cases[] = {
      {"the top left corner", 0, 0, 4, 4 + 1 + 1 + 1, {}},
      {"the bottom edge", 5, 9, 6, 6, {}},
  };
  for (const auto& c : cases) {
    BoardFixture f;
    f.deal();
    const auto before = f.grid();
    markAt(f, c.column, c.row);
    f.events.sent.clear();
    f.view->calls.clear();
    f.board->applyPowerupToMarkedTile(BOMB);
    f.board->clearPowerupMark();
    EXPECT_EQ(f.board->gameScore(), c.sum) << c.what;
    EXPECT_EQ(f.board->levelScore(), c.sum) << c.what;
    EXPECT_EQ(f.board->bestWord(), "") << c.what;
    EXPECT_EQ(f.count(GameplayEvent::GAMEPLAY_WORD_COLLAPSED), 0) << c.what;
    int matches = 0;
    for (const auto& call : f.view->calls) matches += call.rfind("match", 0) == 0 ? 1 : 0;
    EXPECT_EQ(matches, c.tiles) << c.what;
    // The empty word, the area's letters, the bomb, the score, then the bomb again from clearing the mark.
    std::vector<std::string> reports;
    for (const auto& sent : f.events.sent) {
      if (sent.type == GameplayEvent::GAMEPLAY_WORD_SCORE_CHANGED) {
        reports.push_back(std::any_cast<WordInfo>(sent.data).word());
      } else if (sent.type == GameplayEvent::GAMEPLAY_GAME_SCORE_CHANGED) {
        reports.push_back("score " + std::to_string(std::any_cast<int>(sent.data)));
      }
    }
    ASSERT_EQ(reports.size(), 5u) << c.what;
    EXPECT_EQ(reports[0], "") << c.what;
    EXPECT_EQ(reports[1].size(), static_cast<std::size_t>(c.tiles)) << c.what;
    EXPECT_EQ(reports[2], "*BOMB*") << c.what;
    EXPECT_EQ(reports[3], "score " + std::to_string(c.sum)) << c.what;
    EXPECT_EQ(reports[4], "*BOMB*") << c.what;
    EXPECT_EQ(bombSums(f), (std::vector<int>{c.sum, c.sum})) << c.what;
    f.settle();
    // The area is gone and the tiles above it have fallen.
    for (int col = 0; col < 10; ++col) {
      const bool inArea = std::abs(col - c.column) <= 1;
      const int lost = inArea ? (c.row == 0 || c.row == 9 ? 2 : 3) : 0;
      for (int r = 0; r < 10; ++r) {
        const char expected =
            r < lost ? '.' : (c.row == 9 ? before[r - lost][col] : (r < 2 && inArea ? '.' : before[r][col]));
        EXPECT_EQ(f.grid()[r][col], expected) << c.what << " at " << col << "," << r;
      }
    }
  }
}

// The query answers exactly when a power-up would be applied, so the controller takes one from the
// stock only then.
TEST(BoardBombTest, RefusedWhilePausedOrWhileTilesAreWipedOrMoving) {
  const struct {
    const char* what;
    bool pause;
    bool wordFirst;
    bool fallStarted;
    bool settled;
    bool mark;
    bool accepted;
  } cases[] = {
      {"at rest", false, false, false, false, true, true},
      {"with no tile marked", false, false, false, false, false, false},
      {"paused", true, false, false, false, true, false},
      {"in the 0.3 s after a word", false, true, false, false, true, false},
      {"while the tiles fall", false, true, true, false, true, false},
      {"once the fall has settled", false, true, true, true, true, true},
  };
  for (const auto& c : cases) {
    BoardFixture f;
    f.deal();
    if (c.wordFirst) f.drag({{0, 2}, {1, 2}, {2, 2}});  // "bat", 36
    if (c.fallStarted) f.view->completeMatchAnimation();
    if (c.settled) f.settle();
    if (c.pause) f.board->setPaused(true);
    if (c.mark) markAt(f, 5, 5);
    EXPECT_EQ(f.board->isPowerupInputAccepted(), c.accepted) << c.what;
    const int score = f.board->gameScore();
    f.events.sent.clear();
    // The wildcard follows the same gate.
    f.board->applyPowerupToMarkedTile(WILDCARD);
    EXPECT_EQ(f.board->getTile(5, 5)->isWildcard(), c.accepted) << c.what;
    f.board->applyPowerupToMarkedTile(BOMB);
    EXPECT_EQ(f.board->getTile(5, 5)->deleted(), c.accepted) << c.what;
    if (c.accepted) {
      EXPECT_GT(f.board->gameScore(), score) << c.what;
      continue;
    }
    EXPECT_TRUE(f.events.sent.empty()) << c.what;
    EXPECT_EQ(f.board->gameScore(), score) << c.what;
  }
}

// The controller clears the mark when the drag ends, paused or not; the board then takes drags again.
TEST(BoardBombTest, MarkClearedWhilePausedFreesTheBoard) {
  BoardFixture f;
  f.deal();
  markAt(f, 5, 5);
  f.board->setPaused(true);
  f.board->clearPowerupMark();
  EXPECT_EQ(f.board->getTileMarkedByPowerup(), nullptr);
  EXPECT_FALSE(f.viewOf(5, 5)->markedByPowerup());
  EXPECT_FALSE(f.viewOf(4, 4)->markedForDestroy());
  f.board->setPaused(false);
  f.drag({{0, 0}, {1, 0}, {2, 0}});
  EXPECT_EQ(f.board->gameScore(), 27);
}

// A mark left on a tile that a wipe takes is dropped when the tile leaves the grid.
TEST(BoardBombTest, AMarkNeverOutlivesItsTile) {
  BoardFixture f;
  f.deal();
  markAt(f, 1, 1);
  f.board->applyPowerupToMarkedTile(BOMB);
  const auto marked = f.board->getTileMarkedByPowerup();
  ASSERT_TRUE(marked && marked->deleted());
  f.settle();
  EXPECT_EQ(f.board->getTileMarkedByPowerup(), nullptr);
  f.drag({{3, 2}, {4, 2}});
  EXPECT_EQ(f.board->getSelectedString().size(), 2u);

  // A bomb dragged on over an emptied cell (columns 0 to 2 have lost their top three rows) keeps its mark.
  ASSERT_EQ(f.board->getTile(1, 0), nullptr);
  markAt(f, 5, 5);
  f.events.sent.clear();
  markAt(f, 1, 0);
  EXPECT_EQ(f.board->getTileMarkedByPowerup(), f.board->getTile(5, 5));
  EXPECT_TRUE(f.viewOf(5, 5)->markedByPowerup());
  EXPECT_TRUE(f.viewOf(4, 4)->markedForDestroy());
  EXPECT_TRUE(f.events.sent.empty());
}

TEST(BoardBombTest, ClearingTheWholeGridDoublesBeforeTheBombsSum) {
  BoardFixture f;
  f.deal();
  f.save();
  for (int c = 0; c < 10; ++c) {
    for (int r = 0; r < 10; ++r)
      f.store->values["board.tileAt_" + std::to_string(c) + "_" + std::to_string(r)] = nullptr;
  }
  f.store->values["board.tileAt_0_9"] = std::string("c");
  f.store->values["board.tileAt_1_8"] = std::string("t");
  f.store->values["board.tileAt_1_9"] = std::string("a");
  f.store->values["board.levelScore"] = 500;
  f.store->values["board.gameScore"] = 700;
  f.restore();
  ASSERT_TRUE(f.board->lastRestoreAccepted());
  markAt(f, 0, 9);
  f.board->applyPowerupToMarkedTile(BOMB);
  EXPECT_EQ(f.board->levelScore(), 1009);
  EXPECT_EQ(f.board->gameScore(), 700 + 509);
  EXPECT_EQ(f.count(GameplayEvent::GAMEPLAY_ALL_TILES_CLEARED), 1);
}

TEST(BoardBombTest, AWildcardReadsAsTheWildcard) {
  BoardFixture f;
  f.deal();
  markAt(f, 1, 0, WILDCARD);
  f.events.sent.clear();
  f.board->applyPowerupToMarkedTile(WILDCARD);
  EXPECT_TRUE(f.events.sent.empty());
  f.board->clearPowerupMark();
  EXPECT_EQ(bombSums(f).size(), 1u);
  f.drag({{0, 0}, {1, 0}, {2, 0}});
  EXPECT_EQ(f.board->bestWord(), "c*t");
  EXPECT_EQ(f.board->gameScore(), (4 + 1 + 4) * 3);
}

}  // namespace
}  // namespace zandle::game
