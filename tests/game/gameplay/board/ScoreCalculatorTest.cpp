/*
 * Checks the scoring of words and single symbols against tables of expected numbers, for one
 * locale with letter values and one without.
 */
#include <gtest/gtest.h>

#include "game/gameplay/board/ScoreCalculator.h"

namespace zandle::game {
namespace {

TEST(ScoreCalculatorTest, WordScores) {
  const ScoreCalculator calculator;
  // A word scores the sum of its symbol values times its length: "cat" is (4 + 1 + 4) * 3 = 27.
  // One symbol repeated keeps the plain sum, so "bbb" is 7 + 7 + 7 = 21.
  const struct {
    const char* word;
    int score;
  } cases[] = {
      {"cat", 27}, {"aaa", 3}, {"bbb", 21}, {"c*t", 27}, {"ab", 16}, {"zzzz", 4}, {"", 0}, {"**", 2}, {"gum", 39},
  };
  for (const auto& c : cases) EXPECT_EQ(calculator.getScoreForWord(c.word, "en-US"), c.score) << c.word;
}

TEST(ScoreCalculatorTest, LetterValues) {
  const ScoreCalculator calculator;
  const struct {
    const char* symbol;
    int value;
  } cases[] = {
      // Every letter of the table, the wildcard and a symbol it does not list.
      {"a", 1}, {"b", 7}, {"c", 4}, {"d", 2}, {"e", 1}, {"f", 1}, {"g", 5}, {"h", 2}, {"i", 1}, {"j", 1},
      {"k", 1}, {"l", 2}, {"m", 4}, {"n", 1}, {"o", 1}, {"p", 4}, {"q", 1}, {"r", 2}, {"s", 2}, {"t", 4},
      {"u", 4}, {"v", 1}, {"w", 1}, {"x", 1}, {"y", 1}, {"z", 1}, {"*", 1}, {"?", 1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(calculator.getScoreForSymbol(c.symbol, "en-US"), c.value) << c.symbol;
    // The locale's case must not matter.
    EXPECT_EQ(calculator.getScoreForSymbol(c.symbol, "EN-us"), c.value) << c.symbol;
  }
}

TEST(ScoreCalculatorTest, AnUnknownLocaleValuesEverySymbolAtOne) {
  const ScoreCalculator calculator;
  EXPECT_EQ(calculator.getScoreForSymbol("b", "fr-FR"), 1);
  // The length factor still applies: (1 + 1 + 1) * 3 = 9.
  EXPECT_EQ(calculator.getScoreForWord("cat", "fr-FR"), 9);
}

}  // namespace
}  // namespace zandle::game
