/*
 * Checks how the player's best results are read from a store, raised by a finished game and
 * written back. load() must come first: it takes the stored values, fills in defaults for missing
 * keys and gives updateAndSave() something to compare with. updateAndSave() then reads one game
 * result and writes all six keys. The tests look at the in-memory store's values and at the order
 * of its writes.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/gameplay/controller/GameStatistic.h"
#include "support/FakeGameStore.h"

namespace zandle::game {
namespace {

// A game result with plain fields, so a test can set any combination without playing a game.
// isLevelCompleted() stays false, so the raised values below do not depend on completing the
// level.
struct Result : IGameResult {
  int level = 1, levelScore = 0, gameScore = 0, rows = 0, columns = 0, wordScore = 0;
  std::string word;
  int getLevelNum() const override { return level; }
  bool isLevelCompleted() const override { return false; }
  int getLevelScore() const override { return levelScore; }
  int getGameScore() const override { return gameScore; }
  int getClearedRowsCount() const override { return rows; }
  int getClearedColumnsCount() const override { return columns; }
  std::string getBestWord() const override { return word; }
  int getBestWordScore() const override { return wordScore; }
};

// Compared with the recorded writes as a list, so the order counts as well as the names.
const std::vector<std::string> SIX_KEYS = {"stat.bestScore", "stat.highestLevel",  "stat.bestLevel",
                                           "stat.bestWord",  "stat.bestWordScore", "stat.clearedLines"};

TEST(GameStatisticTest, LoadStoresTheDefaultsOfMissingKeys) {
  auto store = std::make_shared<test::FakeGameStore>();
  // One key is present and must survive; the other five are missing and must be added, which makes
  // the size of 6 below.
  store->values["stat.bestScore"] = 700;
  GameStatistic stat(store);
  stat.load();
  EXPECT_EQ(stat.bestScore(), 700);
  EXPECT_EQ(stat.highestLevel(), 1);
  EXPECT_EQ(store->values.at("stat.highestLevel"), 1);
  EXPECT_EQ(store->values.at("stat.bestWord"), "");
  EXPECT_EQ(store->values.size(), 6u);
}

struct StatCase {
  const char* name;
  // The one level feeds two statistics, highestLevel and bestLevel, so both are checked against
  // expectLevel.
  int level, gameScore, lines, wordScore;
  const char* word;
  int expectLevel, expectScore, expectLines, expectWordScore;
  const char* expectWord;
};

class GameStatisticUpdateTest : public ::testing::TestWithParam<StatCase> {};

// Stored before: level 5, score 1000, 6 lines, "stab" for 40.
TEST_P(GameStatisticUpdateTest, RaisesOnlyOnAStrictlyGreaterValueAndWritesAllSix) {
  const StatCase& c = GetParam();
  auto store = std::make_shared<test::FakeGameStore>();
  store->values = {{"stat.bestScore", 1000},  {"stat.highestLevel", 5},   {"stat.bestLevel", 5},
                   {"stat.bestWord", "stab"}, {"stat.bestWordScore", 40}, {"stat.clearedLines", 6}};
  GameStatistic stat(store);
  stat.load();
  // Leaves only the writes of updateAndSave() to be compared.
  store->writes.clear();
  Result r;
  r.level = c.level;
  r.gameScore = c.gameScore;
  // Splits the lines so that only the sum of rows and columns gives the expected number: 7 becomes
  // 3 rows and 4 columns.
  r.rows = c.lines / 2;
  r.columns = c.lines - c.lines / 2;
  r.word = c.word;
  r.wordScore = c.wordScore;
  stat.updateAndSave(r);
  // Holds in the equal and smaller cases too, where nothing was raised.
  EXPECT_EQ(store->writes, SIX_KEYS);
  EXPECT_EQ(store->values.at("stat.bestLevel"), c.expectLevel);
  EXPECT_EQ(store->values.at("stat.highestLevel"), c.expectLevel);
  EXPECT_EQ(store->values.at("stat.bestScore"), c.expectScore);
  EXPECT_EQ(store->values.at("stat.clearedLines"), c.expectLines);
  EXPECT_EQ(store->values.at("stat.bestWord"), c.expectWord);
  EXPECT_EQ(store->values.at("stat.bestWordScore"), c.expectWordScore);
}

// In the first case the stored 6 lines become 7, not 13, because the best game is kept and not a
// running total. In the equal case "bats" ties at 40, so "stab" stays: the word changes only
// together with its score.
INSTANTIATE_TEST_SUITE_P(Values, GameStatisticUpdateTest,
                         ::testing::Values(StatCase{"greater", 6, 1500, 7, 50, "cats", 6, 1500, 7, 50, "cats"},
                                           StatCase{"equal", 5, 1000, 6, 40, "bats", 5, 1000, 6, 40, "stab"},
                                           StatCase{"smaller", 2, 300, 3, 20, "cat", 5, 1000, 6, 40, "stab"}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace zandle::game
