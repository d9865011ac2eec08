/*
 * Checks that a board's state survives a trip through the key-value store and that bad contents
 * are turned away. The tests deal and mostly play a board, save it, often change values in the
 * store, then restore and read lastRestoreAccepted together with the grid, scores and level. A
 * restore takes what the store holds at that moment, so edits must come between save and restore.
 * Several tests then drag another word, to show that the board still plays after the restore.
 */
#include <gtest/gtest.h>

#include <any>
#include <random>
#include <string>
#include <vector>

#include "game/gameplay/board/support/BoardFixture.h"

namespace zandle::game {
namespace {

using testing::BoardFixture;

// The column comes first: cellKey(1, 2) is column 1, row 2, whereas grid() is indexed by row and
// then by column.
std::string cellKey(int column, int row) {
  return "board.tileAt_" + std::to_string(column) + "_" + std::to_string(row);
}

// A level in play: "bat" scored (rows 0 and 1 fell one row), then column 9 emptied.
void playSomeWords(BoardFixture& f) {
  // Each drag is settled before the next, so the second starts with the tiles at rest. The ten
  // tiles of column 9 are sure to count as a word when they share one letter, which is what
  // withColumnNine provides.
  f.drag({{0, 2}, {1, 2}, {2, 2}});
  f.settle();
  std::vector<std::pair<int, int>> nine;
  for (int r = 0; r < 10; ++r) nine.emplace_back(9, r);
  f.drag(nine);
  f.settle();
}

std::vector<std::string> withColumnNine(char letter) {
  auto rows = BoardFixture::defaultRows();
  for (auto& row : rows) row[9] = letter;
  return rows;
}

TEST(BoardSavedStateTest, SaveThenRestoreOnANewBoardGivesTheSameState) {
  BoardFixture f(withColumnNine('e'));
  f.deal(3);
  playSomeWords(f);
  f.save();
  // The fixed keys first, in their order, then every cell, then the view's share.
  const std::vector<std::string> first(f.store->writes.begin(), f.store->writes.begin() + 9);
  // The first key's spelling is part of the saved format: a key written differently here or in the
  // cases below would not be the one the board writes.
  EXPECT_EQ(first, (std::vector<std::string>{"board.topEmtpyRowsCount", "board.rightEmptyColumnsCount",
                                             "board.leftEmptyColumnsCount", "board.gameScore", "board.levelScore",
                                             "board.bestWord", "board.bestWordScore", "board.currentLevel",
                                             "board.areAllTilesCleared"}));
  // Cells are written column by column after the nine fixed keys, so column 3, row 7 is at index 9
  // + 30 + 7 = 46.
  EXPECT_EQ(f.store->writes[9 + 3 * 10 + 7], "board.tileAt_3_7");
  // The board's 109 keys, then the view's own.
  EXPECT_EQ(f.store->writes.size(), 109u + 10u);
  EXPECT_EQ(f.store->writes[109], "boardView.emptyColumnFlag_0");
  EXPECT_EQ(f.view->calls.back(), "save");
  // A cell without a tile is stored as null; an empty text is refused, as a later test shows.
  EXPECT_TRUE(f.store->values["board.tileAt_9_5"].is_null());

  BoardFixture g;
  // A board gets its store through Services when it is created, so changing the fixture's pointer
  // is not enough: the view is pointed at the shared store and a new board is built around it.
  g.store = f.store;
  g.view->store = f.store;
  g.board = Board::create(Board::Services{g.generator, g.validator, g.scores, g.motion, "en-US", g.factory, g.store,
                                          g.bus, g.settings, g.view});
  // Dealing level 1 on the default grid first makes the later checks for level 3 and for the saved
  // grid meaningful.
  g.deal(1);
  // With this flag true the restore would keep the dealt grid instead of the saved one.
  g.store->values["guiManager.isLevelGameplayCompleted"] = false;
  g.restore();
  ASSERT_TRUE(g.board->lastRestoreAccepted());
  EXPECT_EQ(g.grid(), f.grid());
  EXPECT_EQ(g.board->gameScore(), f.board->gameScore());
  EXPECT_EQ(g.board->levelScore(), f.board->levelScore());
  EXPECT_EQ(g.board->bestWord(), "bat");
  EXPECT_EQ(g.board->bestWordScore(), f.board->bestWordScore());
  EXPECT_EQ(g.board->levelNumber(), 3);
  EXPECT_EQ(g.board->rightEmptyColumnsCount(), 1);
  EXPECT_EQ(g.board->topEmptyRowsCount(), f.board->topEmptyRowsCount());
  // 100 cells less the 3 tiles of "bat" and the 10 of column 9.
  EXPECT_EQ(g.view->tileViews.size(), 87u);
  const std::vector<std::string> lastCalls(g.view->calls.end() - 2, g.view->calls.end());
  EXPECT_EQ(lastCalls, (std::vector<std::string>{"load", "background 3"}));
  // The restored board plays on: "cat" on row 1.
  g.drag({{0, 1}, {1, 1}, {2, 1}});
  EXPECT_EQ(g.board->gameScore(), f.board->gameScore() + 27);
}

// Taken in the 0.3 s of a match animation, a save holds tiles above emptied cells: they settle.
TEST(BoardSavedStateTest, ASaveTakenDuringTheMatchAnimationSettles) {
  BoardFixture f;
  f.deal();
  f.drag({{0, 2}, {1, 2}, {2, 2}});
  f.save();
  // The wiped tiles are already gone from the save while those above have not fallen yet, so
  // columns 0 to 2 each hold a gap at row 2 that the restore has to close.
  EXPECT_TRUE(f.store->values[cellKey(1, 2)].is_null());
  EXPECT_FALSE(f.store->values[cellKey(1, 1)].is_null());
  f.restore();
  ASSERT_TRUE(f.board->lastRestoreAccepted());
  f.view->completeMatchAnimation();  // the old animation's end lets nothing fall twice
  EXPECT_FALSE(f.motion->isMovementInProgress());
  EXPECT_EQ(f.grid()[0].substr(0, 4), "...s");
  // The fourth letter is compared with itself, so only "cat", fallen from row 0 to row 1, is
  // really checked.
  EXPECT_EQ(f.grid()[1].substr(0, 4), "cat" + f.grid()[1].substr(3, 1));
  for (int c = 0; c < 10; ++c) {
    for (int r = 0; r < 10; ++r) {
      if (auto tile = f.board->getTile(c, r)) {
        EXPECT_EQ(tile->rowIndex(), r);
        EXPECT_EQ(tile->view()->y(), r * 63);
      }
    }
  }
  f.drag({{0, 1}, {1, 1}, {2, 1}});
  // 36 points for "bat" before the save and 27 for "cat" after the restore.
  EXPECT_EQ(f.board->gameScore(), 36 + 27);
}

TEST(BoardSavedStateTest, ALevelThatHadEndedKeepsTheDealtBoard) {
  BoardFixture f;
  f.deal();
  playSomeWords(f);
  f.save();
  // The score and level are set to values that neither the play nor the new deal produced, so
  // finding them afterwards shows that they came from the store even though the grid did not.
  f.store->values["guiManager.isLevelGameplayCompleted"] = true;
  f.store->values["board.gameScore"] = 900;
  f.store->values["board.currentLevel"] = 4;
  f.deal(1);
  const auto dealt = f.grid();
  f.restore();
  EXPECT_TRUE(f.board->lastRestoreAccepted());
  EXPECT_EQ(f.grid(), dealt);
  EXPECT_EQ(f.board->gameScore(), 900);
  EXPECT_EQ(f.board->levelNumber(), 4);
}

TEST(BoardSavedStateTest, AStoredWildcardComesBackReadingTheWildcard) {
  BoardFixture f;
  f.deal();
  f.save();
  f.store->values[cellKey(1, 0)] = std::string("*");
  f.restore();
  ASSERT_TRUE(f.board->lastRestoreAccepted());
  EXPECT_EQ(f.board->getTile(1, 0)->symbol(), "*");
  // The restored tile shows "*" but does not report itself as a wildcard. The word still counts,
  // and the best word keeps the "*" instead of a letter.
  EXPECT_FALSE(f.board->getTile(1, 0)->isWildcard());
  f.drag({{0, 0}, {1, 0}, {2, 0}});
  EXPECT_EQ(f.board->bestWord(), "c*t");
}

// A store that lies never breaks the board: a save that cannot be made consistent is no save at all.
TEST(BoardSavedStateTest, AHostileStoreIsRefused) {
  // Each case spoils one key of an otherwise good save, so the refusal can be put down to that
  // key. The score cases rest on an order: best word score at most level score, level score at
  // most game score. The counters must also agree with the saved grid: only one right column is
  // empty, so 2 is refused.
  const struct {
    const char* what;
    const char* key;
    nlohmann::json value;
  } cases[] = {
      {"an upper-case letter", "board.tileAt_4_4", std::string("A")},
      {"two letters in a cell", "board.tileAt_4_4", std::string("ab")},
      {"an empty text in a cell", "board.tileAt_4_4", std::string("")},
      {"a number in a cell", "board.tileAt_4_4", 5},
      {"a level of 0", "board.currentLevel", 0},
      {"a negative level", "board.currentLevel", -3},
      {"a level that is text", "board.currentLevel", std::string("2")},
      {"a negative game score", "board.gameScore", -5},
      {"a level score above the game score", "board.levelScore", 1000000},
      {"a negative level score", "board.levelScore", -1},
      {"a best word score above the level score", "board.bestWordScore", 1000000},
      {"a best word that is a number", "board.bestWord", 42},
      {"a best word with capitals", "board.bestWord", std::string("Bat")},
      {"more empty rows than the grid has", "board.topEmtpyRowsCount", 3},
      {"eleven empty rows", "board.topEmtpyRowsCount", 11},
      {"negative empty rows", "board.topEmtpyRowsCount", -1},
      {"more empty right columns than the grid has", "board.rightEmptyColumnsCount", 2},
      {"six left columns", "board.leftEmptyColumnsCount", 6},
      {"a counter that is a huge real", "board.leftEmptyColumnsCount", 1e300},
      {"a flag that is text", "board.areAllTilesCleared", std::string("yes")},
      {"a level-end flag that is a number", "guiManager.isLevelGameplayCompleted", 1},
  };
  for (const auto& c : cases) {
    BoardFixture f(withColumnNine('e'));
    f.deal();
    playSomeWords(f);
    f.save();
    f.store->values[c.key] = c.value;
    // Taken after the store is spoiled but before the restore, these show that a refused save is
    // not applied in part.
    const auto before = f.grid();
    const int score = f.board->gameScore();
    const int level = f.board->levelNumber();
    f.restore();
    EXPECT_FALSE(f.board->lastRestoreAccepted()) << c.what;
    EXPECT_EQ(f.grid(), before) << c.what;
    EXPECT_EQ(f.board->gameScore(), score) << c.what;
    EXPECT_EQ(f.board->levelNumber(), level) << c.what;
    // Still playable: "cat" on row 1.
    f.drag({{0, 1}, {1, 1}, {2, 1}});
    EXPECT_EQ(f.board->gameScore(), score + 27) << c.what;
  }
}

// Whatever the store holds, a restore either takes a consistent board or leaves the old one.
TEST(BoardSavedStateTest, RandomStoreContentsNeverBreakTheBoard) {
  // The fixed seed gives the same sequence on each run, so a failing round can be repeated.
  std::mt19937 random(20261227);
  const std::vector<nlohmann::json> values = {nullptr, true, 0, 1, -1, 7, 2.5, 1e300, "a", "z", "*", "?", "cat"};
  std::vector<std::string> keys = {"board.topEmtpyRowsCount",
                                   "board.rightEmptyColumnsCount",
                                   "board.leftEmptyColumnsCount",
                                   "board.gameScore",
                                   "board.levelScore",
                                   "board.bestWord",
                                   "board.bestWordScore",
                                   "board.currentLevel",
                                   "board.areAllTilesCleared",
                                   "guiManager.isLevelGameplayCompleted"};
  for (int c = 0; c < 10; ++c) {
    for (int r = 0; r < 10; ++r) keys.push_back(cellKey(c, r));
  }
  for (int round = 0; round < 200; ++round) {
    BoardFixture f;
    f.deal();
    for (const auto& key : keys) {
      // About a third of the 110 keys, some 37 a round, get a value that may be of the wrong type
      // or out of range for them.
      if (random() % 3 == 0) f.store->values[key] = values[random() % values.size()];
    }
    f.restore();
    for (int c = 0; c < 10; ++c) {
      bool seenTile = false;
      for (int r = 0; r < 10; ++r) {
        const auto tile = f.board->getTile(c, r);
        // Rows run from the top down, so once a tile has been seen each cell below it must hold
        // one too.
        EXPECT_TRUE(!seenTile || tile) << "a gap under a tile, round " << round;
        if (!tile) continue;
        seenTile = true;
        EXPECT_EQ(tile->columnIndex(), c);
        EXPECT_EQ(tile->rowIndex(), r);
      }
    }
    // These bounds hold whether the store was taken or refused. The row counter may still be below
    // the number of empty rows, as no logic step has run since the restore.
    EXPECT_GE(f.board->levelNumber(), 1);
    EXPECT_GE(f.board->gameScore(), f.board->levelScore());
    EXPECT_LE(f.board->topEmptyRowsCount(), f.board->getEmptyRowsCount());
    // No check follows; the board only has to come to rest from whatever state it kept.
    f.settle();
  }
}

}  // namespace
}  // namespace zandle::game
