/*
 * Checks the key order of SimpleMap and the answers of put, remove and lookups.
 */
#include <gtest/gtest.h>

#include "util/SimpleMap.h"

using zandle::util::SimpleMap;

TEST(SimpleMap, KeepsFirstInsertionOrderAcrossReplaceAndRemove) {
  SimpleMap<int> map;
  EXPECT_FALSE(map.put("a", 1));
  EXPECT_FALSE(map.put("b", 2));
  EXPECT_FALSE(map.put("c", 3));
  EXPECT_TRUE(map.put("a", 10));  // replaced in place
  EXPECT_EQ(map.getKeyAt(0), "a");
  EXPECT_EQ(map.get("a"), 10);

  EXPECT_TRUE(map.remove("b"));
  EXPECT_FALSE(map.remove("b"));
  // With "b" gone, "c" moves from index 2 to 1; get on an unknown key gives int's 0.
  EXPECT_EQ(map.getKeysCount(), 2u);
  EXPECT_EQ(map.getKeyAt(1), "c");
  EXPECT_EQ(map.find("b"), nullptr);
  EXPECT_EQ(map.get("never"), 0);
}
