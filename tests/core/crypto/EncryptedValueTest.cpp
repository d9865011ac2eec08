/*
 * Checks that EncryptedInt and EncryptedString give back what was stored in them, whatever mask or
 * marker the random source leads to. Randomness comes from SequenceRandom, which repeats a fixed
 * list of fractions, so a test can pick the masks or markers it needs. The integer tests also pin
 * the conversion from double and look at the raw memory of the object.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>

#include "core/crypto/SequenceRandom.h"
#include "core/crypto/utils/EncryptedInt.h"
#include "core/crypto/utils/EncryptedString.h"

using namespace zandle;
using namespace zandle::core::crypto;

namespace {

constexpr std::int32_t MAX = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t MIN = std::numeric_limits<std::int32_t>::min();

TEST(EncryptedInt, GivesBackEveryValueUnderEveryMask) {
  // Fractions giving the mask 0, the extremes and ordinary masks.
  for (const double fraction : {0.5, 0.0, 0.9999999999, 0.25, 0.812345}) {
    SCOPED_TRACE(fraction);
    for (const std::int32_t value : {0, -1, 1, MAX, MIN, 1234567}) {
      EncryptedInt masked(value, std::make_shared<test::SequenceRandom>(std::vector{fraction}));
      EXPECT_EQ(masked.value(), value);
      masked.setValue(-value / 3);
      EXPECT_EQ(masked.value(), -value / 3);
    }
  }
}

TEST(EncryptedInt, SetCutsFractionsAndWrapsAt32Bits) {
  struct Case {
    double set;
    std::int32_t expected;
  };
  // Out-of-range numbers wrap modulo 2^32: 2147483648 becomes MIN, -2147483649 becomes MAX, and
  // 1e20 leaves 1661992960. NaN and infinity give 0.
  for (const Case& c :
       {Case{3.9, 3}, Case{-3.9, -3}, Case{4294967296.0 + 5, 5}, Case{2147483648.0, MIN}, Case{-2147483649.0, MAX},
        Case{1e20, 1661992960}, Case{std::nan(""), 0}, Case{std::numeric_limits<double>::infinity(), 0}}) {
    SCOPED_TRACE(c.set);
    EncryptedInt masked(0, std::make_shared<test::SequenceRandom>(std::vector{0.3}));
    masked.setValue(c.set);
    EXPECT_EQ(masked.value(), c.expected);
  }
}

TEST(EncryptedInt, EachObjectDrawsItsOwnMaskOnce) {
  // Both objects share one source, so first draws 0.1 and second 0.9; setting first must not
  // disturb second.
  auto random = std::make_shared<test::SequenceRandom>(std::vector{0.1, 0.9});
  EncryptedInt first(7, random);
  EncryptedInt second(7, random);
  first.setValue(8);
  EXPECT_EQ(first.value(), 8);
  EXPECT_EQ(second.value(), 7);
  // The memory of the object holds the value only XOR the mask.
  EncryptedInt unmasked(1000, std::make_shared<test::SequenceRandom>(std::vector{0.5}));
  EncryptedInt masked(1000, std::make_shared<test::SequenceRandom>(std::vector{0.75}));
  std::int32_t words[2];
  // The checks below copy the whole object, so it has to be exactly two 32-bit words.
  static_assert(sizeof(EncryptedInt) == sizeof(words));
  std::memcpy(words, &masked, sizeof(words));
  EXPECT_NE(words[0], 1000);
  EXPECT_NE(words[1], 1000);
  std::memcpy(words, &unmasked, sizeof(words));
  // The mask 0 leaves 1000 readable, which proves that this look into memory would find an
  // unmasked value. Either word may hold it, as the order of the fields is not assumed.
  EXPECT_TRUE(words[0] == 1000 || words[1] == 1000);
}

TEST(EncryptedString, GivesBackAnyText) {
  // Markers 1, 10000, 124 and 9 (two of them digits of the texts).
  auto random = std::make_shared<test::SequenceRandom>(std::vector{0.0, 0.99999, 0.0123, 0.0008});
  EncryptedString masked("", random);
  for (const std::string& text :
       std::vector<std::string>{"", "0", "1241241", "124", "9x9", "100001", "Zürich \xE2\x9C\x93", "a b\tc",
                                std::string("nul\0inside", 10)}) {
    SCOPED_TRACE(text);
    masked.setValue(text);
    EXPECT_EQ(masked.value(), text);
    masked.setValue(text);  // with the next marker
    EXPECT_EQ(masked.value(), text);
  }
  EXPECT_EQ(EncryptedString("key", random).value(), "key");
}

}  // namespace
