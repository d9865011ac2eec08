/*
 * Checks Base64 in both directions against known pairs, then feeds decode malformed texts that
 * must raise CryptoError. Decoding is strict: whitespace, missing padding and the URL-safe
 * characters are refused, not skipped or repaired.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/crypto/CryptoError.h"
#include "core/crypto/utils/Base64.h"

using namespace zandle::core::crypto;

namespace {

std::vector<unsigned char> bytes(const std::string& text) { return {text.begin(), text.end()}; }

TEST(Base64, RoundTripsTheStandardVectors) {
  // The last pair is built with a length, since its third byte is zero: ff fe 00 splits into the
  // 6-bit values 63, 63, 56 and 0, written //4A.
  const std::vector<std::pair<std::string, std::string>> vectors = {{"", ""},
                                                                    {"f", "Zg=="},
                                                                    {"fo", "Zm8="},
                                                                    {"foo", "Zm9v"},
                                                                    {"foob", "Zm9vYg=="},
                                                                    {"fooba", "Zm9vYmE="},
                                                                    {"foobar", "Zm9vYmFy"},
                                                                    {std::string("\xff\xfe\0", 3), "//4A"}};
  for (const auto& [plain, coded] : vectors) {
    SCOPED_TRACE(coded);
    EXPECT_EQ(Base64::encode(bytes(plain)), coded);
    EXPECT_EQ(Base64::decode(coded), bytes(plain));
  }
}

TEST(Base64, RejectsAnythingButWholePaddedGroups) {
  // Zg==Zg== consists of whole groups, but padding may stand only in the last one.
  for (const char* bad :
       {"Zg", "Zg=", "Zm9v\n", " Zm9v", "Zm9v====", "Z===", "Zm=v", "Zm9-", "Zm9_", "é===", "Zg==Zg=="}) {
    SCOPED_TRACE(bad);
    EXPECT_THROW(Base64::decode(bad), CryptoError);
  }
}

}  // namespace
