/*
 * Feeds hand-built WAV byte arrays to Utils::parseWavSound and checks which of them become sound.
 * Most cases start from the bytes of plain(), change a header field or move, add or cut a chunk,
 * and return the result to a single parameterised test. The expected size in the case picks the
 * path through that test: zero demands no data and an error text, while another number demands
 * data of just that size with the given format and channel layout. The byte offsets used in the
 * cases rest on the layout noted above plain(), so a change to test::wavBytes can shift all of
 * them.
 */
#include <gtest/gtest.h>

#include <functional>

#include "ManagerFixture.h"
#include "core/sounds/Utils.h"

namespace zandle::core::sounds {
namespace {

using Bytes = std::vector<std::uint8_t>;

// WAV numbers are little-endian, so the low byte goes first: 400 is 0x0190 and is stored as 90 01.
// The caller must keep at + 1 inside the array, since operator[] does not check or grow it.
void set16(Bytes& b, std::size_t at, std::uint16_t v) {
  b[at] = static_cast<std::uint8_t>(v & 0xff);
  b[at + 1] = static_cast<std::uint8_t>(v >> 8);
}
// Low half first, which keeps all four bytes little-endian: 44100 is 0x0000AC44 and is stored as
// 44 AC 00 00.
void set32(Bytes& b, std::size_t at, std::uint32_t v) {
  set16(b, at, static_cast<std::uint16_t>(v & 0xffff));
  set16(b, at + 2, static_cast<std::uint16_t>(v >> 16));
}
// A chunk is a four-character tag, a 32-bit size and the body. The size counts the body alone, not
// the 8 header bytes, and no pad byte is added for an odd body, so the caller has to append one.
// The tag must have at least four characters.
Bytes chunk(const char* tag, Bytes body) {
  Bytes out(8);
  for (int i = 0; i < 4; ++i) out[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(tag[i]);
  set32(out, 4, static_cast<std::uint32_t>(body.size()));
  out.insert(out.end(), body.begin(), body.end());
  return out;
}
// fmt and data of 100 frames of 16-bit stereo at 44100 Hz: header 0..11, fmt 12..35, data from 36.
Bytes plain() { return test::wavBytes(2, 44100, 100); }

struct WavCase {
  const char* name;
  // A function rather than ready bytes, so the array is built when the case runs and not when the
  // suite is registered.
  std::function<Bytes()> bytes;
  std::size_t dataBytes;  // 0: no sound
  // Format and stereo are compared just for cases that expect sound; the refused ones fill in ""
  // and false as placeholders.
  const char* format;
  bool stereo;
};

class WavTable : public ::testing::TestWithParam<WavCase> {};

// The refused cases return early, which also keeps the modulo at the end away from a header whose
// block align is zero.
TEST_P(WavTable, ReadsOnlyWhatIsThereAndWhatWePlay) {
  const Bytes bytes = GetParam().bytes();
  const Wav wav = Utils::parseWavSound(bytes.data(), bytes.size());
  if (GetParam().dataBytes == 0) {
    EXPECT_FALSE(wav.data());
    EXPECT_FALSE(wav.error().empty());
    return;
  }
  // ASSERT rather than EXPECT, because the lines below dereference the data.
  ASSERT_TRUE(wav.data()) << wav.error();
  EXPECT_EQ(wav.data()->size(), GetParam().dataBytes);
  EXPECT_EQ(wav.format(), GetParam().format);
  EXPECT_EQ(wav.stereo(), GetParam().stereo);
  // Playable data must end on a frame boundary, even when the input was cut in the middle of a
  // frame.
  EXPECT_EQ(wav.data()->size() % static_cast<std::size_t>(wav.blockAlign()), 0u);
}

// The last argument turns each case's name into the test name, so names must be unique and hold
// just letters, digits or underscores, as GoogleTest demands.
INSTANTIATE_TEST_SUITE_P(Wav, WavTable,
                         ::testing::Values(WavCase{"plain", plain, 400, "short", true},
                                           WavCase{"listChunkBetween",
                                                   [] {
                                                     Bytes b = plain();
                                                     const Bytes list = chunk("LIST", Bytes(10, 'x'));
                                                     // Offset 36 is where the data chunk starts, so the
                                                     // 18 new bytes push it to 54. The parser has to walk
                                                     // the chunks by their sizes instead of expecting
                                                     // data at a fixed place.
                                                     b.insert(b.begin() + 36, list.begin(), list.end());
                                                     return b;
                                                   },
                                                   400, "short", true},
                                           WavCase{"oddSizeChunkIsPadded",
                                                   [] {
                                                     Bytes b = plain();
                                                     Bytes list = chunk("junk", Bytes(5, 'x'));
                                                     // RIFF chunks start on even offsets, and the pad
                                                     // byte is not counted in the size, which stays 5.
                                                     // The data chunk now starts at 36 + 8 + 5 + 1 = 50;
                                                     // a parser that skips just the stated size would
                                                     // look for its tag at 49.
                                                     list.push_back(0);
                                                     b.insert(b.begin() + 36, list.begin(), list.end());
                                                     return b;
                                                   },
                                                   400, "short", true},
                                           WavCase{"truncatedDataTakesWholeFrames",
                                                   [] {
                                                     Bytes b = plain();
                                                     // Cuts two frames and one byte while the data chunk
                                                     // still claims 400. Of the samples 391 bytes remain,
                                                     // which is 97 whole frames of 4 bytes, so 388 are
                                                     // expected.
                                                     b.resize(b.size() - 2 * 4 - 1);
                                                     return b;
                                                   },
                                                   388, "short", true},
                                           WavCase{"floatMono",
                                                   [] {
                                                     Bytes b = test::wavBytes(1, 22050, 100);
                                                     // Format tag 3 is IEEE float. Block align and bits
                                                     // per sample have to follow, at 4 bytes and 32 bits,
                                                     // so the 200 bytes made for 100 mono 16-bit frames
                                                     // now read as 50 float frames.
                                                     set16(b, 20, 3);
                                                     set16(b, 32, 4);
                                                     set16(b, 34, 32);
                                                     return b;
                                                   },
                                                   200, "float", false},
                                           WavCase{"noData",
                                                   [] {
                                                     const Bytes b = plain();
                                                     // Keeps the header and the fmt chunk and stops right
                                                     // before the data chunk.
                                                     return Bytes(b.begin(), b.begin() + 36);
                                                   },
                                                   0, "", false},
                                           WavCase{"dataBeforeFmt",
                                                   [] {
                                                     Bytes b = plain();
                                                     Bytes out(b.begin(), b.begin() + 12);
                                                     // Same chunks with data moved ahead of fmt, so the
                                                     // samples come before anything that says how to read
                                                     // them. The case expects a refusal.
                                                     out.insert(out.end(), b.begin() + 36, b.end());
                                                     out.insert(out.end(), b.begin() + 12, b.begin() + 36);
                                                     return out;
                                                   },
                                                   0, "", false},
                                           WavCase{"rateZero",
                                                   [] {
                                                     Bytes b = plain();
                                                     set32(b, 24, 0);
                                                     return b;
                                                   },
                                                   0, "", false},
                                           WavCase{"blockAlignZero",
                                                   [] {
                                                     Bytes b = plain();
                                                     // Cutting data to whole frames needs a block align
                                                     // above zero to divide by.
                                                     set16(b, 32, 0);
                                                     return b;
                                                   },
                                                   0, "", false},
                                           WavCase{"eightBit",
                                                   [] {
                                                     Bytes b = plain();
                                                     // Two channels of one byte make a block align of 2.
                                                     // Keeping the header consistent means the refusal
                                                     // comes from the sample size, not from fields that
                                                     // contradict each other.
                                                     set16(b, 32, 2);
                                                     set16(b, 34, 8);
                                                     return b;
                                                   },
                                                   0, "", false},
                                           WavCase{"twentyFourBit",
                                                   [] {
                                                     Bytes b = plain();
                                                     // Two channels of three bytes make 6, again a
                                                     // consistent header with a sample size that is
                                                     // refused.
                                                     set16(b, 32, 6);
                                                     set16(b, 34, 24);
                                                     return b;
                                                   },
                                                   0, "", false},
                                           WavCase{"sixChannels",
                                                   [] {
                                                     Bytes b = plain();
                                                     set16(b, 22, 6);
                                                     // Six channels of two bytes make 12, so the channel
                                                     // count is what gets this one refused.
                                                     set16(b, 32, 12);
                                                     return b;
                                                   },
                                                   0, "", false},
                                           WavCase{"hugeChunkSize",
                                                   [] {
                                                     Bytes b = plain();
                                                     const Bytes list = chunk("LIST", Bytes(4, 'x'));
                                                     b.insert(b.begin() + 36, list.begin(), list.end());
                                                     // Offset 40 is the size field of the inserted LIST
                                                     // chunk. In 32-bit arithmetic 44 + 0xFFFFFFF0 wraps
                                                     // round to 28, back inside the fmt chunk, so a
                                                     // parser that adds before it compares could loop or
                                                     // misread. The expected result is no sound.
                                                     set32(b, 40, 0xFFFFFFF0u);
                                                     return b;
                                                   },
                                                   0, "", false},
                                           WavCase{"tooShort", [] { return Bytes(7, 0); }, 0, "", false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zandle::core::sounds
