/*
 * Checks how a fraction is turned into a letter through running sums of letter frequencies, then
 * how the board generator feeds that step from its random source. The first part passes exact
 * fractions straight in; the second replays a fixed list, so the letters dealt are known.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "game/gameplay/board/BoardGenerator.h"
#include "game/gameplay/board/SymbolsGenerator.h"

namespace zandle::game {
namespace {

TEST(SymbolsGeneratorTest, BoundsAreTheNormalisedRunningSums) {
  const SymbolsGenerator generator("en-US");
  EXPECT_DOUBLE_EQ(generator.sumFrequency()[0], 0.08167 / 1.00327);
  EXPECT_EQ(generator.sumFrequency()[25], 1.0);
}

TEST(SymbolsGeneratorTest, LetterForValue) {
  const SymbolsGenerator generator("en-US");
  EXPECT_EQ(generator.getRandomLetter(0), "a");
  EXPECT_EQ(generator.getRandomLetter(0.9993), "z");
  EXPECT_EQ(generator.getRandomLetter(std::nextafter(1.0, 0.0)), "z");
  // No bound lies above 1, so values from there up fall back to "e".
  EXPECT_EQ(generator.getRandomLetter(1), "e");
  EXPECT_EQ(generator.getRandomLetter(1.5), "e");
  // A bound itself belongs to the next letter; just below it, to its own.
  for (std::size_t i = 0; i + 1 < SymbolsGenerator::LETTERS; ++i) {
    // The last bound is left out of the loop because no letter follows it.
    const double bound = generator.sumFrequency()[i];
    EXPECT_EQ(generator.getRandomLetter(bound), std::string(1, SymbolsGenerator::ALPHABET[i + 1])) << i;
    EXPECT_EQ(generator.getRandomLetter(std::nextafter(bound, 0.0)), std::string(1, SymbolsGenerator::ALPHABET[i]))
        << i;
  }
}

// Hands out the given fractions in order and starts again after the last; the list must not be
// empty.
class ReplayRandom : public platform::Random {
 public:
  explicit ReplayRandom(std::vector<double> values) : values_(std::move(values)) {}
  double nextFraction() override { return values_[next_++ % values_.size()]; }

 private:
  std::vector<double> values_;
  std::size_t next_ = 0;
};

TEST(BoardGeneratorTest, DrawsOneLetterPerTileFromTheRandomSource) {
  BoardGenerator generator("en-US", std::make_shared<ReplayRandom>(std::vector<double>{0.0, 0.5, 0.9999}));
  EXPECT_EQ(generator.generateTileSymbol(0, 0), "a");
  // The cell plays no part: the second call gets the second fraction.
  EXPECT_EQ(generator.generateTileSymbol(9, 9), "l");
  EXPECT_EQ(generator.generateTileSymbol(3, 4), "z");
}

}  // namespace
}  // namespace zandle::game
