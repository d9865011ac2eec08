/*
 * Turns fixed letter weights into cumulative bounds once, in the constructor, so that each draw is
 * a single scan over them.
 */
#include "game/gameplay/board/SymbolsGenerator.h"

namespace zandle::game {

// The weights add up to 1.00327, not 1; the bounds are normalised by their total.
SymbolsGenerator::SymbolsGenerator(const std::string& /*locale*/)
    : letterFrequency_{0.08167, 0.01492, 0.0278,  0.04253, 0.12702, 0.02288, 0.02022, 0.06094, 0.06973,
                       0.00153, 0.00747, 0.04025, 0.02517, 0.06749, 0.07507, 0.01929, 0.00098, 0.05987,
                       0.06333, 0.09056, 0.02758, 0.01037, 0.02465, 0.0015,  0.01971, 0.00074} {
  double total = 0;
  for (double weight : letterFrequency_) total += weight;
  double running = 0;
  for (std::size_t i = 0; i < LETTERS; ++i) {
    running += letterFrequency_[i];
    // For "a" the bound is 0.08167 / 1.00327, about 0.0814, and for "b" about 0.0963, so 0.09
    // draws "b". The last bound is exactly 1.
    sumFrequency_[i] = running / total;
  }
}

std::string SymbolsGenerator::getRandomLetter(double value) const {
  for (std::size_t i = 0; i < LETTERS; ++i) {
    if (sumFrequency_[i] > value) return std::string(1, ALPHABET[i]);
  }
  return "e";
}

}  // namespace zandle::game
