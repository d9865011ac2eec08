// words.zip as the game's own unpacker reads it: local headers only, sizes in the header.
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "BakedAssets.h"
#include "core/assets/fileManager/ZipArchiveReader.h"

namespace zandle::tools::test {
namespace {

// Reads words.zip byte by byte at the fixed offsets of a ZIP local header, inflates its entry with
// zlib, and checks the header, the game's own reader and the word list against the result. The
// fixture loads the archive anew for each test, and unpack gives the text that the tests compare
// or split into words. The little-endian readers go through unsigned char, so bytes above 127 do
// not turn negative, and they leave bounds to the caller.
std::uint32_t le16(const std::string& b, std::size_t at) {
  return static_cast<unsigned char>(b[at]) | (static_cast<unsigned char>(b[at + 1]) << 8);
}
// The low half comes first: bytes 01 00 02 00 give 1 | (2 << 16) = 131073.
std::uint32_t le32(const std::string& b, std::size_t at) { return le16(b, at) | (le16(b, at + 2) << 16); }

class WordsZipTest : public ::testing::Test {
 protected:
  void SetUp() override {
    zip_ = readBytes(assetsRoot() + "/assets/config/words.zip");
    // The fixed part of a local header is 30 bytes. A missing file reads as an empty string and
    // fails here, which keeps the test body from running.
    ASSERT_GT(zip_.size(), 30u) << "words.zip was not baked";
  }

  // Trusts the sizes in the local header, so it works only while they are filled in there.
  std::string unpack() const {
    std::size_t nameLength = le16(zip_, 26);
    std::size_t extraLength = le16(zip_, 28);
    std::size_t packed = le32(zip_, 18);
    std::string out(le32(zip_, 22), '\0');
    z_stream stream{};
    // Negative window bits mean raw deflate, as ZIP stores it, with no zlib header or checksum.
    inflateInit2(&stream, -15);
    // The data follows the name and the extra field: with the 9 letters of "words.txt" and no
    // extra field it starts at byte 39.
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(zip_.data()) + 30 + nameLength + extraLength);
    stream.avail_in = static_cast<uInt>(packed);
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    // Input and output are both whole, so one call must reach the end of the stream.
    int result = inflate(&stream, Z_FINISH);
    inflateEnd(&stream);
    // EXPECT, because ASSERT cannot be used in a function that returns a value.
    EXPECT_EQ(result, Z_STREAM_END);
    EXPECT_EQ(stream.total_out, out.size());
    return out;
  }

  std::string zip_;
};

TEST_F(WordsZipTest, OneDeflatedEntryWithItsSizesInTheLocalHeader) {
  EXPECT_EQ(zip_.substr(0, 4), std::string("PK\x03\x04", 4));
  // With this bit set the sizes would follow the data, and the header fields would not give them.
  EXPECT_EQ(le16(zip_, 6) & 0x8, 0u) << "bit 3 (data descriptor) must be clear";
  EXPECT_EQ(le16(zip_, 8), 8u) << "deflate";
  EXPECT_NE(le32(zip_, 18), 0u) << "compressed size";
  EXPECT_NE(le32(zip_, 22), 0u) << "uncompressed size";
  // All ones would mean that the real size is in a Zip64 extra field.
  EXPECT_NE(le32(zip_, 18), 0xFFFFFFFFu);
  std::size_t nameLength = le16(zip_, 26);
  EXPECT_EQ(zip_.substr(30, nameLength), "words.txt");
  // Right after the one entry's data comes the central directory: there is no second entry.
  std::size_t next = 30 + nameLength + le16(zip_, 28) + le32(zip_, 18);
  EXPECT_EQ(zip_.substr(next, 4), std::string("PK\x01\x02", 4));

  std::string text = unpack();
  // Compares the unpacked text with the checksum the header stores at byte 14.
  EXPECT_EQ(crc32(0, reinterpret_cast<const Bytef*>(text.data()), static_cast<uInt>(text.size())), le32(zip_, 14));
}

TEST_F(WordsZipTest, TheGamesOwnReaderFindsTheOneEntry) {
  auto result =
      core::assets::ZipArchiveReader::read(std::span(reinterpret_cast<const std::uint8_t*>(zip_.data()), zip_.size()));
  ASSERT_TRUE(result.ok()) << result.error;
  EXPECT_TRUE(result.softFaults.empty());
  ASSERT_EQ(result.entries.size(), 1u);
  EXPECT_EQ(result.entries[0].name, "words.txt");
  EXPECT_EQ(std::string(result.entries[0].bytes.begin(), result.entries[0].bytes.end()), unpack());
}

TEST_F(WordsZipTest, WordsAreCrlfLinesSortedByLengthThenAlphabetically) {
  std::string text = unpack();
  ASSERT_FALSE(text.empty());
  // 0xEF is the first byte of a UTF-8 byte-order mark.
  EXPECT_NE(static_cast<unsigned char>(text[0]), 0xEF) << "no byte-order mark";
  std::vector<std::string> words;
  std::size_t start = 0;
  while (start < text.size()) {
    // The last line needs its CR LF too. A lone LF would stay inside a word and fail the letter
    // check below.
    std::size_t end = text.find("\r\n", start);
    ASSERT_NE(end, std::string::npos) << "every line ends with CR LF";
    words.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  EXPECT_GT(words.size(), 110'000u);
  EXPECT_LT(words.size(), 118'000u);
  std::set<std::string> unique;
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::string& word = words[i];
    ASSERT_GE(word.size(), 3u) << word;
    ASSERT_LE(word.size(), 15u) << word;
    for (char c : word) {
      ASSERT_TRUE(c >= 'a' && c <= 'z') << "line " << i << ": " << word;
    }
    if (i > 0) {
      const std::string& before = words[i - 1];
      // Strictly ascending, so a repeated word fails as well. "zoo" may stand before "aahs"
      // because length counts first.
      ASSERT_TRUE(before.size() < word.size() || (before.size() == word.size() && before < word))
          << before << " before " << word;
    }
    unique.insert(word);
  }
  for (const char* needed : {"game", "pizza", "winner", "apple", "time"}) {
    EXPECT_TRUE(unique.contains(needed)) << needed;
  }
  // The blocked stems stay out.
  std::istringstream blocked(readBytes(std::string(ZANDLE_SOURCE_DIR) + "/tools/baker/data/blocked-words.txt"));
  std::string stem;
  while (std::getline(blocked, stem)) {
    // Blank lines and lines that begin with # are not stems.
    if (!stem.empty() && stem[0] != '#') {
      EXPECT_FALSE(unique.contains(stem)) << stem;
      // Tests the stem and its form with an added s, not other words that contain it.
      EXPECT_FALSE(unique.contains(stem + "s")) << stem;
    }
  }
}

}  // namespace
}  // namespace zandle::tools::test
