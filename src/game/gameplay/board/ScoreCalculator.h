#pragma once

#include <map>
#include <string>

#include "game/gameplay/board/IScoreCalculator.h"

namespace zandle::game {

// Letter values per locale (only "en-us"); a word scores the sum of its letters times its length, or
// the plain sum when it is one symbol repeated.
class ScoreCalculator : public IScoreCalculator {
 public:
  static constexpr int DEFAULT_SYMBOL_SCORE = 1;

  ScoreCalculator();

  int getScoreForSymbol(std::string_view symbol, std::string_view locale) const override;
  int getScoreForWord(std::string_view word, std::string_view locale) const override;

 private:
  using ValueTable = std::map<std::string, int, std::less<>>;
  const ValueTable* tableFor(std::string_view locale) const;
  static int valueIn(const ValueTable* table, std::string_view symbol);

  std::map<std::string, ValueTable, std::less<>> tables_;
};

}  // namespace zandle::game
