#pragma once

#include <array>
#include <string>

namespace zandle::game {

// Draws letters with fixed weights: a value in [0, 1) falls into one letter's share of the unit range.
class SymbolsGenerator {
 public:
  static constexpr const char* ALPHABET = "abcdefghijklmnopqrstuvwxyz";
  static constexpr std::size_t LETTERS = 26;

  explicit SymbolsGenerator(const std::string& locale);

  // The first letter whose cumulative bound lies above the value; "e" for 1 or more.
  std::string getRandomLetter(double value) const;

  const std::array<double, LETTERS>& letterFrequency() const { return letterFrequency_; }
  const std::array<double, LETTERS>& sumFrequency() const { return sumFrequency_; }

 private:
  std::array<double, LETTERS> letterFrequency_;
  std::array<double, LETTERS> sumFrequency_{};
};

}  // namespace zandle::game
