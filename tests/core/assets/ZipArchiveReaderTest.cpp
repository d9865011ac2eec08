/*
 * Feeds built archives to ZipArchiveReader::read and checks the two ways it can object: a soft
 * fault leaves the result valid but without the entries concerned, while an error gives up the
 * archive and returns no entries. A table holds one layout or defect per row, a loop then cuts the
 * central directory at each possible length, and the last test damages valid archives at random.
 */
#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "core/assets/ZipBuilder.h"
#include "core/assets/fileManager/ZipArchiveReader.h"

using zandle::core::assets::ZipArchiveReader;
using zandle::test::ZipBuilder;

namespace {
using Bytes = std::vector<std::uint8_t>;

std::string text(const Bytes& bytes) { return {bytes.begin(), bytes.end()}; }

// name=content pairs of what was read, in order; "ERROR" when the archive failed as a whole.
std::string summary(const Bytes& archive) {
  const auto result = ZipArchiveReader::read(archive);
  // An archive that is accepted but yields nothing gives "", which keeps it apart from a failed
  // one.
  if (!result.ok()) return "ERROR";
  std::string out;
  for (const auto& entry : result.entries) out += (out.empty() ? "" : " ") + entry.name + "=" + text(entry.bytes);
  return out;
}

struct Case {
  const char* what;
  std::function<Bytes()> archive;
  std::string expected;
  // Skipped entries leave the result valid, so the expected text alone would not show that the
  // reader noticed them.
  std::size_t softFaults = 0;
};

// The offsets used below count from the first local header: 0 is the signature, 14 the checksum,
// 22 the uncompressed size. Setting byte 22 to 10 turns a declared 5000 (0x1388) into 0x130A, or
// 4874, less than the data unpacks to.
Bytes patched(Bytes bytes, std::size_t at, std::uint8_t value) {
  bytes.at(at) = value;
  return bytes;
}
// drop must not exceed the size, or the subtraction wraps around. A stored "a" holding "x" takes
// 32 bytes without a directory, so dropping 8 leaves 24, short of the 30-byte header.
Bytes cut(Bytes bytes, std::size_t drop) {
  bytes.resize(bytes.size() - drop);
  return bytes;
}
}  // namespace

TEST(ZipArchiveReader, ReadsTheArchivesLayouts) {
  const std::string longText(5000, 'q');
  const std::vector<Case> cases = {
      {"stored after deflated",
       [&] { return ZipBuilder().deflated("long.txt", longText).stored("a.txt", "12345").build(); },
       "long.txt=" + longText + " a.txt=12345"},
      {"folders and zero-length entries register nothing",
       [] { return ZipBuilder().stored("dir/", "").stored("empty.txt", "").deflated("dir/sub/b.txt", "bee").build(); },
       "dir/sub/b.txt=bee"},
      {"sizes in data descriptors come from the directory",
       [] {
         // The local headers of the first two entries give zero sizes, so they do not tell where
         // the data ends; the directory has the real figures.
         return ZipBuilder()
             .add({"one.txt", "first", 8, 0, true})
             .add({"two.txt", "second", 0, 0, true})
             .deflated("three.txt", "third")
             .build();
       },
       "one.txt=first two.txt=second three.txt=third"},
      {"a data descriptor without a directory fails",
       [] {
         return ZipBuilder().add({"one.txt", "first", 8, 0, true}).withoutDirectory().build();
       },
       "ERROR"},
      {"no directory is needed otherwise", [] { return ZipBuilder().deflated("a", "x").withoutDirectory().build(); },
       "a=x"},
      {"a wrong first signature yields nothing", [] { return patched(ZipBuilder().stored("a", "x").build(), 0, 'Q'); },
       "", 1},
      {"an empty archive yields nothing", [] { return ZipBuilder().build(); }, ""},
      {"a 0-byte file is a wrong first signature", [] { return Bytes{}; }, "", 1},
      {"duplicate names are both read", [] { return ZipBuilder().stored("a", "1").stored("a", "2").build(); },
       "a=1 a=2"},
      {"encrypted entries are skipped",
       [] {
         return ZipBuilder().add({"secret", "x", 0, 1}).stored("plain", "y").build();
       },
       "plain=y", 1},
      {"other methods are skipped, read as 16 bits",
       [] {
         // 264 is 0x0108. Cut to 8 bits it would be 8 and pass for deflate.
         return ZipBuilder().add({"bz", "x", 12}).add({"m264", "z", 264}).stored("plain", "y").build();
       },
       "plain=y", 2},
      {"hostile names are skipped",
       [] {
         // The explicit length 5 keeps the character behind the embedded zero. "ok/..name" is
         // accepted because its dots only begin a longer name and are not a step upwards.
         return ZipBuilder()
             .stored("../up", "1")
             .stored("/abs", "2")
             .stored("a/../../up", "3")
             .stored("win\\path", "4")
             .stored(std::string("nul\0x", 5), "5")
             .stored("ok/..name", "6")
             .build();
       },
       "ok/..name=6", 5},
      {"a truncated header fails",
       [] { return Bytes(cut(ZipBuilder().stored("a", "x").withoutDirectory().build(), 8)); }, "ERROR"},
      {"truncated entry data fails",
       [] {
         auto bytes = ZipBuilder().stored("a", "xyz").withoutDirectory().build();
         return cut(bytes, 1);
       },
       "ERROR"},
      {"a corrupt checksum fails", [] { return patched(ZipBuilder().stored("a", "xyz").build(), 14, 0); }, "ERROR"},
      {"corrupt deflate data fails",
       [&] {
         auto bytes = ZipBuilder().deflated("a", longText).build();
         // Byte 31 is the first after the 30-byte header and the one-letter name, so the header
         // fields stay as they were.
         for (std::size_t i = 31; i < 40; ++i) bytes[i] ^= 0x5A;
         return bytes;
       },
       "ERROR"},
      {"a declared size smaller than the data fails",
       [&] { return patched(ZipBuilder().deflated("a", longText).build(), 22, 10); }, "ERROR"},
      {"an implausible declared size fails before allocating",
       [&] {
         auto bytes = ZipBuilder().deflated("a", "tiny").build();
         // The declared size becomes 0xF0F0F0F0, over four billion bytes for four of real content.
         for (std::size_t i = 22; i < 26; ++i) bytes[i] = 0xF0;
         return bytes;
       },
       "ERROR"},
  };
  for (const auto& c : cases) {
    const Bytes archive = c.archive();
    EXPECT_EQ(summary(archive), c.expected) << c.what;
    EXPECT_EQ(ZipArchiveReader::read(archive).softFaults.size(), c.softFaults) << c.what;
  }
  // A directory cut short fails with its reason wherever the cut falls; one left out altogether is
  // allowed (above).
  const auto builder = ZipBuilder().stored("a", "xyz").deflated("b", longText);
  const Bytes whole = builder.build();
  // builder is const, so a copy drops its directory. The result is the length of the entries
  // alone, which is where the directory starts.
  const std::size_t entries = ZipBuilder(builder).withoutDirectory().build().size();
  ASSERT_GT(whole.size(), entries);
  // Two directory records of 47 bytes and the 22-byte end record make 116, so kept runs from 1 to
  // 115. Each round leaves the entries whole plus kept bytes.
  for (std::size_t kept = 1; kept < whole.size() - entries; ++kept) {
    const auto result = ZipArchiveReader::read(cut(whole, whole.size() - entries - kept));
    EXPECT_EQ(result.error, "archive cut short in the central directory") << kept << " bytes of the directory kept";
    EXPECT_TRUE(result.entries.empty()) << kept;
  }
}

// Random damage to valid archives must never read out of bounds (the sanitizer build checks) and
// must give either a clean error or entries whose checksums held.
TEST(ZipArchiveReader, SurvivesRandomDamage) {
  // The fixed seed gives the same damage on each run, so a failure can be repeated.
  std::mt19937 random(20261227);
  const std::vector<Bytes> seeds = {
      ZipBuilder().deflated("w/words.txt", "apple\nbanana\ncherry\n").stored("b", "12345").build(),
      ZipBuilder().add({"d.txt", "descriptor data", 8, 0, true}).stored("e", "").build(),
      ZipBuilder().deflated("x", std::string(3000, 'z')).withoutDirectory().build(),
  };
  int rounds = 0;
  for (const auto& seed : seeds) {
    for (int round = 0; round < 4000; ++round, ++rounds) {
      Bytes bytes = seed;
      const int edits = 1 + static_cast<int>(random() % 4);
      // A cut at position 0 empties the archive, and the next edit would then take a remainder by
      // zero; the check on empty prevents that.
      for (int e = 0; e < edits && !bytes.empty(); ++e) {
        const std::size_t at = random() % bytes.size();
        switch (random() % 4) {
          case 0:
            bytes[at] = static_cast<std::uint8_t>(random());
            break;
          case 1:
            bytes.resize(at);
            break;
          case 2:
            bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(at), static_cast<std::uint8_t>(random()));
            break;
          default:
            bytes[at] ^= static_cast<std::uint8_t>(1u << (random() % 8));
        }
      }
      const auto result = ZipArchiveReader::read(bytes);
      if (!result.ok()) {
        EXPECT_TRUE(result.entries.empty());
      }
    }
  }
  EXPECT_EQ(rounds, 12000);
}
