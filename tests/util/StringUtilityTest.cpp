/*
 * Compares formatted numbers with their exact texts, with and without thousands separators.
 */
#include <gtest/gtest.h>

#include "util/StringUtility.h"

using zandle::util::StringUtility;

TEST(StringUtility, AddCommasGroupsTheIntegerPartOnly) {
  // The minus sign does not count as a digit of a group, and 1234.5678 gets its comma before the
  // point only.
  const struct {
    double number;
    const char* text;
  } cases[] = {
      {0, "0"},           {12, "12"},          {999, "999"},         {1000, "1,000"},
      {100000, "100,000"}, {1000000.0, "1,000,000"}, {1234567, "1,234,567"}, {-1234, "-1,234"},
      {1234.5678, "1,234.5678"}, {-0.5, "-0.5"}, {123456789012.0, "123,456,789,012"},
  };
  for (const auto& c : cases) EXPECT_EQ(StringUtility::addCommas(c.number), c.text) << c.number;
}

TEST(StringUtility, NumbersAsTextNeverUseExponents) {
  EXPECT_EQ(zandle::util::numberToText(1e6), "1000000");
  // One followed by 21 zeros, written out in full.
  EXPECT_EQ(zandle::util::numberToText(1e21), "1000000000000000000000");
  EXPECT_EQ(zandle::util::numberToText(0.0001), "0.0001");
  EXPECT_EQ(zandle::util::numberToText(1.0 / 3), "0.3333333333333333");
}
