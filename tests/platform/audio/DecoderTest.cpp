/*
 * Checks the two ways in which sound data becomes PCM at the mixer's rate: decoding MP3 bytes and
 * converting raw samples. Good input must give the exact number of frames and channels. Bad input
 * must give a null sound and a diagnostic line that names the source, which is why the fixture
 * collects the lines.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/Diagnostics.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/Mp3Decoder.h"
#include "platform/audio/PcmConverter.h"

namespace zandle::platform::audio {
namespace {

// A file that cannot be opened gives an empty vector rather than an error, so callers check for
// emptiness before decoding.
std::vector<std::uint8_t> readBaked(const std::string& name) {
  std::ifstream in(std::string(ZANDLE_TEST_ASSETS_DIR) + "/assets/sounds/" + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class DecoderTest : public ::testing::Test {
 protected:
  DecoderTest() {
    Diagnostics::setSink([this](std::string_view line) { lines_.emplace_back(line); });
  }
  // The sink captures `this`, so it is taken away before `lines_` is destroyed.
  ~DecoderTest() override { Diagnostics::resetSink(); }
  std::vector<std::string> lines_;
};

TEST_F(DecoderTest, TheBakedMp3sDecodeGaplesslyToTheFramesSynthesised) {
  // The baker synthesises the music as exactly 60 s and the click as 40 ms; the LAME tag lets the
  // decoder trim the encoder's delay and padding, so nothing is added at either end.
  struct Expected {
    const char* file;
    std::int64_t frames;
    int channels;
  };
  // The click's 1764 frames are 0.040 s times 44100. An exact match is needed here, as even one
  // untrimmed frame of padding would break a seamless loop.
  for (const Expected& e : {Expected{"backgroundMusic.mp3", 60 * 44100, 2}, Expected{"ButtonClick.mp3", 1764, 1}}) {
    const auto bytes = readBaked(e.file);
    ASSERT_FALSE(bytes.empty()) << e.file;
    const auto sound = Mp3Decoder::decode(bytes.data(), bytes.size(), e.file);
    ASSERT_TRUE(sound) << e.file;
    EXPECT_EQ(sound->frames(), e.frames) << e.file;
    EXPECT_EQ(sound->channels(), e.channels) << e.file;
    EXPECT_EQ(sound->rate(), Mixer::RATE);
  }
  // No leading silence: the music's downbeat is there from the first milliseconds.
  const auto bytes = readBaked("backgroundMusic.mp3");
  const auto music = Mp3Decoder::decode(bytes.data(), bytes.size(), "music");
  float peak = 0;
  // The samples are interleaved stereo, so 2 * 441 of them are the first 441 frames, or 10 ms.
  for (std::size_t i = 0; i < 2 * 441; ++i) peak = std::max(peak, std::abs(music->samples()[i]));
  EXPECT_GT(peak, 0.01f);
  EXPECT_TRUE(lines_.empty());
}

TEST_F(DecoderTest, CorruptBytesGiveNoSoundAndOneLineNamingThePath) {
  std::vector<std::uint8_t> junk(4000);
  // The remainder is at most 250, so the byte 0xFF, with which an MPEG frame header starts, never
  // occurs and the decoder finds no frame. The pattern is the same on each run.
  for (std::size_t i = 0; i < junk.size(); ++i) junk[i] = static_cast<std::uint8_t>((i * 7919) % 251);
  EXPECT_EQ(Mp3Decoder::decode(junk.data(), junk.size(), "assets/sounds/junk.mp3"), nullptr);
  // A null pointer with length zero is a valid call that takes the same failure path, with its own
  // line in the log.
  EXPECT_EQ(Mp3Decoder::decode(nullptr, 0, "assets/sounds/empty.mp3"), nullptr);
  ASSERT_EQ(lines_.size(), 2u);
  EXPECT_NE(lines_[0].find("assets/sounds/junk.mp3"), std::string::npos);
  EXPECT_NE(lines_[1].find("assets/sounds/empty.mp3"), std::string::npos);
}

TEST_F(DecoderTest, RawSamplesAreResampledOnceAndMonoStaysMono) {
  std::vector<std::uint8_t> pcm;
  for (int i = 0; i < 22050; ++i) {
    // 16384 / 32768 is 0.5, the value expected below; the sample is stored low byte first.
    const auto v = static_cast<std::uint16_t>(static_cast<std::int16_t>(16384));
    pcm.push_back(static_cast<std::uint8_t>(v & 0xff));
    pcm.push_back(static_cast<std::uint8_t>(v >> 8));
  }
  // 22050 frames at 22050 Hz last one second, which is 44100 frames at the mixer's rate.
  const auto sound = PcmConverter::fromSamples(pcm.data(), 22050, SampleFormat::Int16, 1, 22050, "half.wav");
  ASSERT_TRUE(sound);
  EXPECT_EQ(sound->channels(), 1);
  EXPECT_EQ(sound->frames(), 44100);
  EXPECT_NEAR(sound->lengthMs(), 1000, 0.1);
  // A sample well inside the sound, where its neighbours are equal and resampling leaves the level
  // as it was.
  EXPECT_FLOAT_EQ(sound->samples()[1000], 0.5f);
  // A rate of 1 Hz in a header would make these few bytes hours long.
  EXPECT_EQ(PcmConverter::fromSamples(pcm.data(), 22050, SampleFormat::Int16, 1, 1, "slow.wav"), nullptr);
  EXPECT_NE(lines_.back().find("slow.wav"), std::string::npos);
}

}  // namespace
}  // namespace zandle::platform::audio
