#include <gtest/gtest.h>

#include <string>

#include "xelor/analytics/utils/StringUtils.h"

using zandle::xelor::analytics::utils::StringUtils;

TEST(StringUtils, CountsCharactersNotBytes) {
  struct Case {
    std::string text;
    std::size_t length;
  };
  const Case cases[] = {
      {"", 0},
      {"Score", 5},
      {"caf\xc3\xa9", 4},  // two-byte é
      {"\xe2\x82\xac"
       "5",
       2},                       // three-byte €
      {"\xf0\x9f\x98\x80!", 2},  // four-byte emoji
      {"a\xff"
       "b",
       3},                  // a stray byte is one character
      {"\xe2\x82", 1},      // a cut-off sequence is one character
      {"\xed\xa0\x80", 3},  // an encoded surrogate is not UTF-8: three bad bytes
      {"\xc0\xaf", 2},      // an over-long form likewise
  };
  for (const Case& c : cases) EXPECT_EQ(StringUtils::length(c.text), c.length) << c.text;
}

TEST(StringUtils, CutNeverSplitsACharacter) {
  // 300 characters of one, two, three and four bytes in turn.
  const std::string pieces[] = {"a", "\xc3\xa9", "\xe2\x82\xac", "\xf0\x9f\x98\x80"};
  std::string text;
  for (int i = 0; i < 300; ++i) text += pieces[i % 4];
  ASSERT_EQ(StringUtils::length(text), 300u);

  const std::string cut = StringUtils::cut(text, 255);
  EXPECT_EQ(StringUtils::length(cut), 255u);
  EXPECT_EQ(StringUtils::toValidUtf8(cut), cut);
  EXPECT_EQ(text.compare(0, cut.size(), cut), 0);

  EXPECT_EQ(StringUtils::cut(text, 1000), text);
  EXPECT_EQ(StringUtils::cut(text, 0), "");
  EXPECT_EQ(StringUtils::cut("\xf0\x9f\x98\x80"
                             "x",
                             1),
            "\xf0\x9f\x98\x80");
}

TEST(StringUtils, TrimRemovesAsciiWhiteSpaceOnly) {
  EXPECT_EQ(StringUtils::trim(" \t\r\n\v\fid \t"), "id");
  EXPECT_EQ(StringUtils::trim("   "), "");
  EXPECT_EQ(StringUtils::trim("a b"), "a b");
  // A no-break space is not ASCII white space.
  EXPECT_EQ(StringUtils::trim("\xc2\xa0id"), "\xc2\xa0id");
}

TEST(StringUtils, RepairPutsTheReplacementCharacterForEachBadSequence) {
  EXPECT_EQ(StringUtils::toValidUtf8("ok \xc3\xa9"), "ok \xc3\xa9");
  EXPECT_EQ(StringUtils::toValidUtf8("a\xff"
                                     "b"),
            "a\xef\xbf\xbd"
            "b");
  EXPECT_EQ(StringUtils::toValidUtf8("\xe2\x82"), "\xef\xbf\xbd");
  EXPECT_EQ(StringUtils::toValidUtf8("\xc0\xaf"), "\xef\xbf\xbd\xef\xbf\xbd");
}
