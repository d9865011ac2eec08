// Every sound decodes as MP3, fits its role's length, and does not clip.
#include <gtest/gtest.h>
#include <mpg123.h>

#include <cmath>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "BakedAssets.h"

namespace zandle::tools::test {
namespace {

// Decodes MP3 files with mpg123 into float samples and measures their format, length and loudest
// sample. A parameterized test holds each listed file to its channel count and its range of
// seconds, and a last test looks at the peak of emptyLine.mp3 alone. A file that cannot be opened
// comes back with rate 0 and no samples, so the rate must be checked before the length is worked
// out.
struct Decoded {
  long rate = 0;
  int channels = 0;
  std::vector<float> samples;
  // Samples of the channels are interleaved, so 88200 samples in 2 channels at 44100 Hz last 1
  // second.
  double seconds() const { return static_cast<double>(samples.size()) / channels / static_cast<double>(rate); }
  float peak() const {
    float p = 0;
    for (float v : samples) {
      p = std::max(p, std::abs(v));
    }
    return p;
  }
};

Decoded decode(const std::string& path) {
  Decoded out;
  // The deleter frees the handle on the early return as well.
  std::unique_ptr<mpg123_handle, void (*)(mpg123_handle*)> handle(mpg123_new(nullptr, nullptr), mpg123_delete);
  mpg123_param(handle.get(), MPG123_ADD_FLAGS, MPG123_QUIET, 0);
  // Clears the accepted output formats so that the next call leaves just 44100 Hz float, mono or
  // stereo. The read loop relies on this when it treats the bytes as floats.
  mpg123_format_none(handle.get());
  mpg123_format(handle.get(), 44100, MPG123_MONO | MPG123_STEREO, MPG123_ENC_FLOAT_32);
  if (mpg123_open(handle.get(), path.c_str()) != MPG123_OK) {
    return out;
  }
  int encoding = 0;
  mpg123_getformat(handle.get(), &out.rate, &out.channels, &encoding);
  std::vector<unsigned char> chunk(65536);
  size_t done = 0;
  int result = MPG123_OK;
  // MPG123_NEW_FORMAT only announces the format, so reading goes on; any other result, the end of
  // the file included, stops the loop.
  while (result == MPG123_OK || result == MPG123_NEW_FORMAT) {
    result = mpg123_read(handle.get(), chunk.data(), chunk.size(), &done);
    const auto* floats = reinterpret_cast<const float*>(chunk.data());
    // Runs before the result is tested again, since the last read can still deliver data. The
    // count is in bytes: a full chunk of 65536 gives 16384 floats.
    out.samples.insert(out.samples.end(), floats, floats + done / sizeof(float));
  }
  mpg123_close(handle.get());
  return out;
}

struct Expected {
  const char* file;
  int channels;
  // Both limits are in seconds.
  double shortest;
  double longest;
};

void PrintTo(const Expected& expected, std::ostream* out) { *out << expected.file; }

class BakedSoundsTest : public ::testing::TestWithParam<Expected> {};

TEST_P(BakedSoundsTest, DecodesWithinItsLengthAndWithoutClipping) {
  const Expected& expected = GetParam();
  Decoded sound = decode(assetsRoot() + "/assets/sounds/" + expected.file);
  // Stops here on a file that did not open, before seconds() divides by a zero rate.
  ASSERT_EQ(sound.rate, 44100) << expected.file;
  EXPECT_EQ(sound.channels, expected.channels);
  // The decoder adds up to a few frames of encoder delay and padding.
  EXPECT_GE(sound.seconds(), expected.shortest);
  // 0.06 s is 2646 samples at 44100 Hz, a little more than two MP3 frames of 1152.
  EXPECT_LE(sound.seconds(), expected.longest + 0.06);
  EXPECT_LT(sound.peak(), 1.0f);
  EXPECT_GT(sound.peak(), 0.05f) << "silent";
}

INSTANTIATE_TEST_SUITE_P(
    Sounds, BakedSoundsTest,
    ::testing::Values(Expected{"ButtonClick.mp3", 1, 0.03, 0.06},
                      Expected{"PowerupPartyBombExplosion1.mp3", 1, 0.9, 1.1},
                      Expected{"BaddieGrunt1.mp3", 1, 0.3, 0.4}, Expected{"TilePop2.mp3", 1, 0.06, 0.1},
                      Expected{"magicGem.mp3", 1, 0.8, 1.0}, Expected{"Success.mp3", 1, 1.9, 2.1},
                      Expected{"gameOver.mp3", 1, 1.9, 2.1}, Expected{"backgroundMusic.mp3", 2, 59, 91},
                      Expected{"time_30sec.mp3", 1, 0.7, 0.9}, Expected{"time_15sec.mp3", 1, 0.08, 0.25},
                      Expected{"bombCharged.mp3", 1, 0.6, 0.8}, Expected{"emptyLine.mp3", 1, 0.6, 0.8}),
    [](const ::testing::TestParamInfo<Expected>& info) {
      std::string name(info.param.file);
      // Cuts at the dot, which a test name may not contain: "TilePop2.mp3" becomes "TilePop2".
      return name.substr(0, name.find('.'));
    });

TEST(BakedSoundsStackTest, TwentyEmptyLineCopiesDoNotClip) {
  Decoded sound = decode(assetsRoot() + "/assets/sounds/emptyLine.mp3");
  EXPECT_LE(sound.peak() * 20 * 0.6f, 1.0f * 20 * 0.6f * std::pow(10.0f, -11.5f / 20)) << "peak at most about -12 dBFS";
}

}  // namespace
}  // namespace zandle::tools::test
