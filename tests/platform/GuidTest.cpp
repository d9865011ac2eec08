/*
 * Checks the text that Guid makes from sixteen bytes: its shape, its fixed version and variant
 * digits, and that a test can replace the source of the bytes for the length of a scope.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <regex>
#include <string>
#include <unordered_set>

#include "platform/Guid.h"

using zandle::platform::Guid;

TEST(Guid, RandomVersionFourInLowerCase) {
  const std::regex form("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
  std::unordered_set<std::string> seen;
  constexpr int DRAWS = 100000;
  seen.reserve(DRAWS);
  for (int i = 0; i < DRAWS; ++i) {
    const std::string guid = Guid::create();
    ASSERT_EQ(guid.size(), 36u);
    // Matching a regex costs far more than the two digit checks below, so it stops after 1000
    // draws.
    if (i < 1000) {
      ASSERT_TRUE(std::regex_match(guid, form)) << guid;
    }
    ASSERT_EQ(guid[14], '4');
    ASSERT_NE(std::string("89ab").find(guid[19]), std::string::npos) << guid;
    ASSERT_TRUE(seen.insert(guid).second) << "repeated " << guid;
  }
}

TEST(Guid, BytesGetTheVersionAndVariantBits) {
  std::array<std::uint8_t, 16> ones;
  ones.fill(0xFF);
  // Byte 6 keeps its low four bits under a 4 and byte 8 its low six under binary 10: FF becomes 4F
  // and BF, 00 becomes 40 and 80.
  EXPECT_EQ(Guid::fromBytes(ones), "ffffffff-ffff-4fff-bfff-ffffffffffff");
  EXPECT_EQ(Guid::fromBytes({}), "00000000-0000-4000-8000-000000000000");
}

TEST(Guid, AScopedSourceDecidesTheNextGuids) {
  const std::string before = Guid::create();
  {
    Guid::ScopedSource source([](std::span<std::uint8_t> bytes) { std::fill(bytes.begin(), bytes.end(), 0x11); });
    EXPECT_EQ(Guid::create(), "11111111-1111-4111-9111-111111111111");
  }
  EXPECT_NE(Guid::create(), "11111111-1111-4111-9111-111111111111");
  EXPECT_NE(Guid::create(), before);
}
