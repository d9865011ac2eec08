/*
 * Checks the mixer's arithmetic and the life of its voices, on the clocked device from
 * AudioFixture. A turn first delivers ends found earlier, and the mix for the time that passed
 * comes at its end. An end met while mixing therefore reaches the channel's callback one turn
 * later, and tests often add a turn of 0 ms or more to see it. Callbacks are set after `play`
 * returns, which works because of that delay.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/audio/AudioFixture.h"
#include "platform/audio/MixerChannel.h"

namespace zandle::platform::audio {
namespace {

class MixerFixture : public test::AudioFixture {};

// One row of the table: `play` starts the voices, and `left` and `right` are what each frame of
// the mix must then hold.
struct MixCase {
  const char* name;
  std::function<void(Mixer&)> play;
  float left, right;
};

class MixTable : public test::AudioFixture, public ::testing::WithParamInterface<MixCase> {};

TEST_P(MixTable, MixesTheVoicesIntoTheSamplesExpected) {
  GetParam().play(mixer());
  rt_.turn(10);
  // 10 ms are 441 frames, so frames 0, 200 and 400 exist; without this check a short mix would
  // make `at` throw.
  ASSERT_GT(framesMixed(), 400u);
  for (std::size_t i : {0u, 200u, 400u}) {
    EXPECT_FLOAT_EQ(left(i), GetParam().left) << i;
    EXPECT_FLOAT_EQ(right(i), GetParam().right) << i;
  }
  EXPECT_FLOAT_EQ(mixer().meter().peak, std::max(std::abs(GetParam().left), std::abs(GetParam().right)));
}

// The arguments of `play` after the sound are start in ms, volume and pan. Pan only lowers the
// side it moves away from: at 0.5 to the right, 0.8 becomes 0.4 on the left and stays 0.8 on the
// right.
INSTANTIATE_TEST_SUITE_P(
    Mixer, MixTable,
    ::testing::Values(
        MixCase{"monoHalfCentred", [](Mixer& m) { m.play(test::AudioFixture::constant(1, 100), 0, 0.5, 0); }, 0.5f,
                0.5f},
        MixCase{"panLeft", [](Mixer& m) { m.play(test::AudioFixture::constant(0.8f, 100), 0, 0.5, -1); }, 0.4f, 0.0f},
        MixCase{"panRight", [](Mixer& m) { m.play(test::AudioFixture::constant(0.8f, 100), 0, 0.5, 1); }, 0.0f, 0.4f},
        MixCase{"halfRightKeepsRightWhole",
                [](Mixer& m) { m.play(test::AudioFixture::constant(0.8f, 100), 0, 1, 0.5); }, 0.4f, 0.8f},
        MixCase{"stereoSource", [](Mixer& m) { m.play(test::AudioFixture::constant(0.2f, 100, 2, -0.4f), 0, 1, 0); },
                0.2f, -0.4f},
        MixCase{"twoVoicesSum",
                [](Mixer& m) {
                  m.play(test::AudioFixture::constant(0.3f, 100), 0, 1, 0);
                  m.play(test::AudioFixture::constant(0.4f, 100), 0, 1, 0);
                },
                0.7f, 0.7f},
        MixCase{"sumIsClamped",
                [](Mixer& m) {
                  // Left adds up to 0.8 - 0.9 - 0.9 = -1.0 and right to 0.8 + 0.9 + 0.9 = 2.6,
                  // which is cut to 1.0. The limit applies to the whole sum, not after each voice.
                  m.play(test::AudioFixture::constant(0.8f, 100), 0, 1, 0);
                  m.play(test::AudioFixture::constant(-0.9f, 100, 2, 0.9f), 0, 1, 0);
                  m.play(test::AudioFixture::constant(-0.9f, 100, 2, 0.9f), 0, 1, 0);
                },
                -1.0f, 1.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MixerFixture, StartsAtItsOffsetAndCountsOnlyTheFramesMixed) {
  auto channel = mixer().play(ramp(1000), 250, 1, 0);
  ASSERT_TRUE(channel);
  EXPECT_DOUBLE_EQ(channel->positionMs(), 250);
  rt_.turn(0);
  EXPECT_DOUBLE_EQ(channel->positionMs(), 250);  // the clock has not moved: nothing mixed
  rt_.turn(100);
  EXPECT_NEAR(channel->positionMs(), 350, 0.03);
  // The turn of 0 ms mixed nothing, so frame 0 is the first one after the offset: 250 ms into a
  // 1000 ms ramp, or 0.25.
  EXPECT_NEAR(left(0), 0.25f, 1e-4);
  EXPECT_NEAR(left(framesMixed() - 1), 0.35f, 1e-3);
}

TEST_F(MixerFixture, AnEndComesOnceOnTheTurnAfterTheMixNeverInsideIt) {
  int ends = 0;
  auto channel = mixer().play(constant(0.5f, 10), 0, 1, 0);
  channel->setOnEnd([&] { ++ends; });
  rt_.turn(20);
  EXPECT_EQ(ends, 0);  // mixed at the end of this turn; delivered by the next
  // The voice stays taken until its end has been delivered, not just until its samples run out.
  EXPECT_EQ(mixer().busyVoices(), 1);
  rt_.turn(0);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(mixer().busyVoices(), 0);
  EXPECT_NEAR(channel->positionMs(), 10, 0.03);
  EXPECT_FALSE(channel->playing());
  rt_.turns(3, 20);
  EXPECT_EQ(ends, 1);
  // The 10 ms sound stops inside a 20 ms block, and what follows it is silence.
  EXPECT_FLOAT_EQ(right(framesMixed() - 1), 0.0f);
}

TEST_F(MixerFixture, AStartPastTheEndEndsThePassAtOnce) {
  int ends = 0;
  auto channel = mixer().play(constant(0.5f, 10), 50, 1, 0);
  // Starting 40 ms past the end is no refusal: the caller gets a channel, and its end arrives as
  // for a pass that was played.
  ASSERT_TRUE(channel);
  channel->setOnEnd([&] { ++ends; });
  rt_.turn(0);
  EXPECT_EQ(ends, 1);
}

TEST_F(MixerFixture, StopReportsNoEndAndSilencesTheVoice) {
  int ends = 0;
  auto channel = mixer().play(constant(0.5f, 30), 0, 1, 0);
  channel->setOnEnd([&] { ++ends; });
  rt_.turn(10);
  channel->stop();
  const double kept = channel->positionMs();
  // The clock goes on to 50 ms, past the 30 ms at which the sound would have ended by itself, so a
  // late end would show.
  rt_.turns(4, 10);
  EXPECT_EQ(ends, 0);
  EXPECT_DOUBLE_EQ(channel->positionMs(), kept);
  EXPECT_FLOAT_EQ(left(framesMixed() - 1), 0.0f);
  EXPECT_EQ(mixer().busyVoices(), 0);
}

TEST_F(MixerFixture, AMutedVoiceAdvancesAndEndsOnTime) {
  int ends = 0;
  auto channel = mixer().play(constant(0.5f, 50), 0, 0, 0);
  channel->setOnEnd([&] { ++ends; });
  rt_.turn(30);
  EXPECT_NEAR(channel->positionMs(), 30, 0.03);
  EXPECT_FLOAT_EQ(mixer().meter().peak, 0.0f);
  channel->setVolume(1);  // from the next block on
  rt_.turn(10);
  EXPECT_FLOAT_EQ(left(framesMixed() - 1), 0.5f);
  // The first of these turns reaches 50 ms, where the sound runs out; the second delivers the end.
  rt_.turns(2, 10);
  EXPECT_EQ(ends, 1);
}

TEST_F(MixerFixture, RefusesThe65thPlayAndStealsNothing) {
  std::vector<std::shared_ptr<MixerChannel>> channels;
  for (int i = 0; i < 64; ++i) channels.push_back(mixer().play(constant(0.001f, 100), 0, 1, 0));
  for (const auto& c : channels) ASSERT_TRUE(c);
  // With the default number of voices taken, `play` returns null, so a caller has to check the
  // pointer.
  EXPECT_EQ(mixer().play(constant(0.001f, 100), 0, 1, 0), nullptr);
  EXPECT_TRUE(channels.front()->playing());
  // Stopping frees the voice at once: the next `play` succeeds without a turn in between.
  channels.front()->stop();
  EXPECT_NE(mixer().play(constant(0.001f, 100), 0, 1, 0), nullptr);
}

}  // namespace
}  // namespace zandle::platform::audio
