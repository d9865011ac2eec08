/*
 * Scores letters from a table chosen by locale and builds word scores from them. An unknown locale
 * or an unlisted letter falls back to DEFAULT_SYMBOL_SCORE instead of failing.
 */
#include "game/gameplay/board/ScoreCalculator.h"

#include <algorithm>

namespace zandle::game {

ScoreCalculator::ScoreCalculator() {
  // Keys must be lowercase, since tableFor lowers the locale before the lookup.
  ValueTable& english = tables_["en-us"];
  english["b"] = 7;
  english["g"] = 5;
  for (const char* letter : {"c", "m", "p", "t", "u"}) english[letter] = 4;
  for (const char* letter : {"d", "h", "l", "r", "s"}) english[letter] = 2;
}

const ScoreCalculator::ValueTable* ScoreCalculator::tableFor(std::string_view locale) const {
  std::string lower(locale);
  // Lowers ASCII letters only: "EN-US" finds the table, "en_US" does not and gives null.
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; });
  const auto found = tables_.find(lower);
  return found == tables_.end() ? nullptr : &found->second;
}

int ScoreCalculator::valueIn(const ValueTable* table, std::string_view symbol) {
  if (!table) return DEFAULT_SYMBOL_SCORE;
  const auto found = table->find(symbol);
  return found == table->end() ? DEFAULT_SYMBOL_SCORE : found->second;
}

int ScoreCalculator::getScoreForSymbol(std::string_view symbol, std::string_view locale) const {
  return valueIn(tableFor(locale), symbol);
}

int ScoreCalculator::getScoreForWord(std::string_view word, std::string_view locale) const {
  const ValueTable* table = tableFor(locale);
  int sum = 0;
  bool allSame = true;
  for (std::size_t i = 0; i < word.size(); ++i) {
    sum += valueIn(table, word.substr(i, 1));
    if (i > 0 && word[i] != word[i - 1]) allSame = false;
  }
  // Length multiplies the sum unless all letters are equal: "bug" is (7 + 4 + 5) * 3 = 48, but
  // "mm" stays 8. An empty word scores 0.
  return allSame ? sum : sum * static_cast<int>(word.size());
}

}  // namespace zandle::game
