#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "game/gameplay/board/support/BoardFixture.h"

namespace zandle::game {
namespace {

using testing::BoardFixture;
using Cells = std::vector<std::pair<int, int>>;

Cells column(int c, bool down = true) {
  Cells cells;
  for (int r = 0; r < 10; ++r) cells.emplace_back(c, down ? r : 9 - r);
  return cells;
}
Cells row(int r, bool right = true) {
  Cells cells;
  for (int c = 0; c < 10; ++c) cells.emplace_back(right ? c : 9 - c, r);
  return cells;
}
Cells join(std::vector<Cells> parts) {
  Cells all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}
// Down column 0, up column 1 and so on: every cell of the grid.
Cells snake() {
  Cells all;
  for (int c = 0; c < 10; ++c) {
    const Cells part = column(c, c % 2 == 0);
    all.insert(all.end(), part.begin(), part.end());
  }
  return all;
}
std::vector<std::string> rows(const std::string& top, int topCount, const std::string& rest) {
  std::vector<std::string> grid(static_cast<std::size_t>(topCount), top);
  grid.resize(10, rest);
  return grid;
}

struct Wipe {
  const char* what;
  std::vector<std::string> grid;
  Cells wipe;
  std::vector<std::string> after;
  int top, left, right;
  std::vector<int> columnTotals, rowTotals;
  std::vector<std::string> animations;
};

// The grid, counters, line totals and animations after a wipe has come to rest.
void checkWipe(BoardFixture& f, const Wipe& c, const std::string& what) {
  EXPECT_EQ(f.grid(), c.after) << what;
  EXPECT_EQ(f.board->topEmptyRowsCount(), c.top) << what;
  EXPECT_EQ(f.board->leftEmptyColumnsCount(), c.left) << what;
  EXPECT_EQ(f.board->rightEmptyColumnsCount(), c.right) << what;
  EXPECT_EQ(f.board->getEmptyColumnsCount(), c.left + c.right) << what;
  EXPECT_EQ(f.sentInts(GameplayEvent::GAMEPLAY_EMPTY_COLUMN_CREATED), c.columnTotals) << what;
  EXPECT_EQ(f.sentInts(GameplayEvent::GAMEPLAY_EMPTY_ROW_CREATED), c.rowTotals) << what;
  std::vector<std::string> animations;
  for (const auto& call : f.view->calls) {
    if (call.rfind("column", 0) == 0 || call.rfind("row", 0) == 0) animations.push_back(call);
  }
  EXPECT_EQ(animations, c.animations) << what;
  // Every tile names the cell that holds it.
  for (int col = 0; col < 10; ++col) {
    for (int r = 0; r < 10; ++r) {
      if (auto tile = f.board->getTile(col, r)) {
        EXPECT_EQ(tile->columnIndex(), col) << what;
        EXPECT_EQ(tile->rowIndex(), r) << what;
        EXPECT_EQ(tile->view()->x(), col * 63) << what;
        EXPECT_EQ(tile->view()->y(), r * 63) << what;
      }
    }
  }
}

// Each wipe is a drag through tiles of one letter ("e"), a word that always counts. The base letters
// "abcdfghijk" show where every column ends up. Each runs twice: played out, and saved in the 0.3 s
// of its match animation and restored onto a new board, which must come to the same lines and events.
TEST(BoardCollapseTest, WipesAgainstTheResultingGrid) {
  const std::string B = "abcdfghijk";
  const Wipe cases[] = {
      {"a column emptied in the middle: the right side closes in",
       rows("abcdfgeijk", 10, ""),
       column(6),
       rows("abcdfgijk.", 10, ""),
       0,
       0,
       1,
       {1},
       {},
       {"column 9"}},
      {"a column emptied at the right edge",
       rows("abcdfghije", 10, ""),
       column(9),
       rows("abcdfghij.", 10, ""),
       0,
       0,
       1,
       {1},
       {},
       {"column 9"}},
      {"a column emptied at the left edge",
       rows("ebcdfghijk", 10, ""),
       column(0),
       rows(".bcdfghijk", 10, ""),
       0,
       1,
       0,
       {1},
       {},
       {"column 0"}},
      {"two apart at once on the right",
       rows("abcdfgeije", 9, "abcdfgeeee"),
       join({column(6), {{7, 9}, {8, 9}}, column(9, false)}),
       rows("abcdfg....", 1, "abcdfgij.."),
       0,
       0,
       2,
       {2},
       {},
       {"column 8", "column 9"}},
      {"two apart at once on the left",
       rows("ebcefghijk", 9, "eeeefghijk"),
       join({column(0), {{1, 9}, {2, 9}}, column(3, false)}),
       rows("....fghijk", 1, "..bcfghijk"),
       0,
       2,
       0,
       {2},
       {},
       {"column 0", "column 1"}},
      {"two side by side at the edge count both at once",
       rows("abcdfghiee", 10, ""),
       join({column(8), column(9, false)}),
       rows("abcdfghi..", 10, ""),
       0,
       0,
       2,
       {2},
       {},
       {"column 8", "column 9"}},
      {"two side by side in the middle close in two passes",
       rows("abcdfgeejk", 10, ""),
       join({column(6), column(7, false)}),
       rows("abcdfgjk..", 10, ""),
       0,
       0,
       2,
       {2},
       {},
       {"column 8", "column 9"}},
      {"the two middle columns: both halves close",
       rows("abcdeehijk", 10, ""),
       join({column(4), column(5, false)}),
       rows(".abcdhijk.", 10, ""),
       0,
       1,
       1,
       {2},
       {},
       {"column 0", "column 9"}},
      {"columns 6 and 8 at once: column 9 moves two in one pass",
       rows("abcdfgeiek", 9, "abcdfgeeek"),
       join({column(6), {{7, 9}}, column(8, false)}),
       rows("abcdfg.k..", 1, "abcdfgik.."),
       0,
       0,
       2,
       {2},
       {},
       {"column 8", "column 9"}},
      {"the whole board: every column, then every row",
       rows("eeeeeeeeee", 10, ""),
       snake(),
       rows("..........", 10, ""),
       10,
       5,
       5,
       {10},
       {20},
       {"column 0", "column 1", "column 2", "column 3", "column 4", "column 5", "column 6",
        "column 7", "column 8", "column 9", "row 0",    "row 1",    "row 2",    "row 3",
        "row 4",    "row 5",    "row 6",    "row 7",    "row 8",    "row 9"}},
      {"the top two rows",
       rows("eeeeeeeeee", 2, B),
       join({row(0), row(1, false)}),
       rows("..........", 2, B),
       2,
       0,
       0,
       {},
       {2},
       {"row 0", "row 1"}},
      {"the bottom two rows: everything falls two rows",
       rows(B, 8, "eeeeeeeeee"),
       join({row(9), row(8, false)}),
       rows("..........", 2, B),
       2,
       0,
       0,
       {},
       {2},
       {"row 0", "row 1"}},
  };
  for (const auto& c : cases) {
    BoardFixture played(c.grid);
    played.deal();
    played.view->calls.clear();
    played.drag(c.wipe);
    ASSERT_EQ(played.count(GameplayEvent::GAMEPLAY_WORD_COLLAPSED), 1) << c.what;

    BoardFixture restored(c.grid);
    restored.deal();
    played.save();
    restored.store->values = played.store->values;
    restored.view->calls.clear();
    restored.events.sent.clear();
    restored.restore();
    ASSERT_TRUE(restored.board->lastRestoreAccepted()) << c.what;
    EXPECT_EQ(restored.events.sentTypes(),
              std::vector<std::string>{GameplayEvent::GAMEPLAY_LOAD_UNFINISHED_SESSION_STATE})
        << c.what << ": the restore itself announces nothing";
    restored.board->updateLogic(BoardFixture::STEP_MS);  // the first step after the load closes and counts

    played.settle();
    restored.settle();
    for (BoardFixture* run : {&played, &restored}) {
      const std::string what = std::string(c.what) + (run == &played ? "" : ", saved in the 0.3 s");
      checkWipe(*run, c, what);
    }
  }
}

// Columns 6 and 8 emptied together: column 9 moves two columns in the same pass as column 7 moves one.
TEST(BoardCollapseTest, ASegmentMovesTwoColumnsInOnePass) {
  BoardFixture f(rows("abcdfgeiek", 9, "abcdfgeeek"));
  f.deal();
  f.drag(join({column(6), {{7, 9}}, column(8, false)}));
  f.view->completeMatchAnimation();  // column 7 falls one row
  for (int step = 0; step < 100 && f.count(GameplayEvent::GAMEPLAY_TILE_MOTION_COMPLETED) == 0; ++step)
    f.board->updateLogic(BoardFixture::STEP_MS);
  // The fall's end closed both gaps at once: the tiles are already in their destination cells.
  EXPECT_EQ(f.grid()[9], "abcdfgik..");
  EXPECT_EQ(f.board->rightEmptyColumnsCount(), 2);
  EXPECT_TRUE(f.motion->isMovementOnXInProgress());
}

// A column emptied while tiles slide is announced only after the slides, and the word's clearing comes first.
TEST(BoardCollapseTest, ColumnEventsWaitForTheSlides) {
  BoardFixture f(rows("abcdfgeijk", 10, ""));
  f.deal();
  f.drag(column(6));
  f.events.sent.clear();
  f.view->completeMatchAnimation();
  EXPECT_EQ(f.board->rightEmptyColumnsCount(), 1);
  EXPECT_EQ(f.count(GameplayEvent::GAMEPLAY_EMPTY_COLUMN_CREATED), 0);
  EXPECT_EQ(f.board->getTile(6, 0)->symbol(), "i");  // already in its destination cell
  EXPECT_TRUE(f.motion->isMovementInProgress());
  for (int step = 0; step < 100 && f.motion->isMovementInProgress(); ++step) f.board->updateLogic(33);
  EXPECT_EQ(f.events.sentTypes(),
            (std::vector<std::string>{
                GameplayEvent::GAMEPLAY_TILES_MATCH_ANIMATION_COMPLETED, GameplayEvent::GAMEPLAY_WORD_SCORE_CHANGED,
                GameplayEvent::GAMEPLAY_TILE_MOTION_COMPLETED, GameplayEvent::GAMEPLAY_EMPTY_COLUMN_CREATED}));
}

// Emptied columns and rows at once from nothing: every column and then every row counts.
TEST(BoardCollapseTest, WholeBoardClearDoublesTheLevelScoreAndCountsEveryLine) {
  BoardFixture f(rows("eeeeeeeeee", 10, ""));
  f.deal();
  f.save();
  f.store->values["board.levelScore"] = 500;
  f.store->values["board.gameScore"] = 500;
  f.restore();
  ASSERT_TRUE(f.board->lastRestoreAccepted());
  f.events.sent.clear();
  f.drag(snake());  // one letter a hundred times: 100 points
  EXPECT_EQ(f.sentInts(GameplayEvent::GAMEPLAY_GAME_SCORE_CHANGED), std::vector<int>{600});
  EXPECT_EQ(f.board->gameScore(), 1200);
  EXPECT_EQ(f.board->levelScore(), 1200);
  EXPECT_TRUE(f.board->areAllTilesCleared());
  EXPECT_EQ(f.count(GameplayEvent::GAMEPLAY_ALL_TILES_CLEARED), 1);
  f.view->calls.clear();
  f.settle();
  EXPECT_EQ(f.sentInts(GameplayEvent::GAMEPLAY_EMPTY_COLUMN_CREATED), std::vector<int>{10});
  EXPECT_EQ(f.sentInts(GameplayEvent::GAMEPLAY_EMPTY_ROW_CREATED), std::vector<int>{20});
  EXPECT_EQ(f.board->getEmptyColumnsCount(), 10);
  EXPECT_EQ(f.board->getEmptyRowsCount(), 10);
  int columnAnimations = 0;
  for (const auto& call : f.view->calls) columnAnimations += call.rfind("column", 0) == 0 ? 1 : 0;
  EXPECT_EQ(columnAnimations, 10);
  EXPECT_TRUE(f.view->tileViews.empty());
}

// Line totals never shrink across closings: the second of two columns emptied together is not left
// for a later wipe.
TEST(BoardCollapseTest, TotalsOnlyGrowFromWipeToWipe) {
  BoardFixture f(rows("abcdfghiee", 10, ""));
  f.deal();
  f.drag(join({column(8), column(9, false)}));
  f.settle();
  // Then column 7, all "i", now at the edge of what is left.
  ASSERT_EQ(f.grid()[0].substr(7), "i..");
  f.drag(column(7));
  f.settle();
  EXPECT_EQ(f.sentInts(GameplayEvent::GAMEPLAY_EMPTY_COLUMN_CREATED), (std::vector<int>{2, 3}));
  EXPECT_EQ(f.board->rightEmptyColumnsCount(), 3);
  // Each emptied column's animation (and its sound) starts once, not again at the later closing.
  std::vector<std::string> animations;
  for (const auto& call : f.view->calls) {
    if (call.rfind("column", 0) == 0) animations.push_back(call);
  }
  EXPECT_EQ(animations, (std::vector<std::string>{"column 8", "column 9", "column 7"}));
}

}  // namespace
}  // namespace zandle::game
