#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "game/gameplay/board/WordValidator.h"
#include "tools/words/LinePlan.h"
#include "tools/words/WordFinder.h"

namespace zandle::tools::words {
namespace {

// Rows from the top, one letter a cell, '.' for no tile.
BoardLetters boardOf(const std::vector<std::string>& rows) {
  BoardLetters board(static_cast<int>(rows.front().size()), static_cast<int>(rows.size()));
  for (int row = 0; row < board.rows(); ++row) {
    for (int column = 0; column < board.columns(); ++column) {
      const char c = rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
      if (c != '.') board.set(column, row, std::string(1, c));
    }
  }
  return board;
}

class WordFinderTest : public ::testing::Test {
 protected:
  // The game's own check, over a list in the game's format: CR LF, by ascending length.
  static constexpr const char* LIST = "cat\r\ncad\r\ntat\r\nzoo\r\ncats\r\n";
  WordFinder finder_{std::make_shared<game::WordValidator>(LIST), LIST};

  static const FoundWord* findWord(const std::vector<FoundWord>& found, const std::string& word) {
    const auto at = std::find_if(found.begin(), found.end(), [&](const FoundWord& f) { return f.word == word; });
    return at == found.end() ? nullptr : &*at;
  }
};

TEST_F(WordFinderTest, FindsListedWordsOnlyAlongNeighboursWithoutReusingATile) {
  // "cat" runs c(0,0) a(1,0) t(0,1) diagonally; "cad" would need a jump from a to the far d; "tat"
  // would need the one t twice; "zoo" has one o; "cats" has no s.
  const BoardLetters board = boardOf({
      "cax",
      "tzo",
      "kyd",
  });
  const auto found = finder_.find(board);
  const FoundWord* cat = findWord(found, "cat");
  ASSERT_NE(cat, nullptr);
  EXPECT_EQ(cat->path, (std::vector<TilePlace>{{0, 0}, {1, 0}, {0, 1}}));
  for (const FoundWord& word : found) {
    EXPECT_TRUE(WordFinder::isTraceable(board, word.path)) << word.word;
    EXPECT_EQ(WordFinder::wordOf(board, word.path), word.word);
  }
  for (const char* absent : {"cad", "tat", "zoo", "cats"}) EXPECT_EQ(findWord(found, absent), nullptr) << absent;
}

TEST_F(WordFinderTest, TakesOneLetterRepeatedAsTheGameDoesAndSkipsEmptyCells) {
  // "eee" is no listed word, yet the game takes a letter repeated; the gap breaks the row of four.
  const BoardLetters board = boardOf({
      "eee.e",
  });
  const auto found = finder_.find(board);
  ASSERT_EQ(found.size(), 2u);  // "eee" from either end of the three
  for (const FoundWord& word : found) EXPECT_EQ(word.word, "eee");
  EXPECT_EQ(findWord(found, "eeee"), nullptr);
}

TEST(WordFinderPath, RefusesFarTilesReusedTilesAndEmptyCells) {
  const BoardLetters board = boardOf({
      "ab.",
      "cde",
  });
  EXPECT_TRUE(WordFinder::isTraceable(board, {{0, 0}, {1, 1}, {2, 1}}));
  EXPECT_FALSE(WordFinder::isTraceable(board, {{0, 0}, {2, 1}}));          // not neighbours
  EXPECT_FALSE(WordFinder::isTraceable(board, {{0, 0}, {1, 0}, {0, 0}}));  // a tile twice
  EXPECT_FALSE(WordFinder::isTraceable(board, {{1, 0}, {2, 0}}));          // no tile there
  EXPECT_FALSE(WordFinder::isTraceable(board, {}));
}

TEST(BoardLettersWipe, TilesAboveTheWipeFallAndTheTopRowEmptiesOnceEachColumnLostOne) {
  const BoardLetters board = boardOf({
      "abc",
      "def",
      "ghi",
  });
  const BoardLetters fallen = board.afterWipe({{1, 1}});
  EXPECT_EQ(fallen.text(), "a . c\nd b f\ng h i\n");
  EXPECT_EQ(fallen.emptyTopRows(), 0);
  EXPECT_EQ(fallen.afterWipe({{0, 2}, {2, 2}}).emptyTopRows(), 1);
}

TEST_F(WordFinderTest, PlansWordsThatEmptyTheTopRowWithoutEmptyingAColumn) {
  const BoardLetters board = boardOf({
      "zzzz",
      "zzzz",
      "ctaz",
      "zzcz",
  });
  const auto plan = LinePlan::make(finder_, board);
  ASSERT_FALSE(plan.empty());
  BoardLetters now = board;
  for (const auto& step : plan) {
    EXPECT_TRUE(WordFinder::isTraceable(now, step.word.path));
    now = now.afterWipe(step.word.path);
  }
  EXPECT_EQ(now.emptyTopRows(), 1);
}

TEST(BoardLettersDeal, TheSameSeedDealsTheSameBoardsInTurn) {
  const BoardLetters first = BoardLetters::dealt(7, 1);
  EXPECT_EQ(first.text(), BoardLetters::dealt(7, 1).text());
  EXPECT_NE(first.text(), BoardLetters::dealt(7, 2).text());
  EXPECT_NE(first.text(), BoardLetters::dealt(8, 1).text());
  for (int column = 0; column < first.columns(); ++column) EXPECT_FALSE(first.columnEmpty(column));
}

}  // namespace
}  // namespace zandle::tools::words
