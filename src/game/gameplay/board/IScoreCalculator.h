/*
 * Contract for scoring one symbol or a whole word, with the locale choosing the letter values.
 */
#pragma once

#include <string_view>

namespace zandle::game {

class IScoreCalculator {
 public:
  virtual ~IScoreCalculator() = default;

  virtual int getScoreForSymbol(std::string_view symbol, std::string_view locale) const = 0;
  virtual int getScoreForWord(std::string_view word, std::string_view locale) const = 0;
};

}  // namespace zandle::game
