/*
 * Exercises the sound devices themselves: the SDL one on its dummy driver, the fallback when no
 * driver opens, and the clocked one writing a WAV file. The driver is chosen through an
 * environment variable, which must be set before a device is opened. SDL mixes on its own thread
 * in real time, so that test polls against a deadline, while the clocked device moves only as the
 * loop turns.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "platform/Diagnostics.h"
#include "platform/audio/AudioDevices.h"
#include "platform/audio/ClockedAudioDevice.h"
#include "platform/audio/MixerChannel.h"
#include "platform/audio/SdlAudioDevice.h"
#include "support/TestRuntime.h"

namespace zandle::platform::audio {
namespace {

class DevicesTest : public ::testing::Test {
 protected:
  DevicesTest() {
    Diagnostics::setSink([this](std::string_view line) { lines_.emplace_back(line); });
  }
  // The environment belongs to the whole process, so the dummy driver is put back as well;
  // otherwise the bad name set by one test would still hold in the next.
  ~DevicesTest() override {
    Diagnostics::resetSink();
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  }
  std::vector<std::string> lines_;
};

TEST_F(DevicesTest, TheSdlDeviceOpensOnTheDummyDriverAndMixesSound) {
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  test::TestRuntime rt;
  std::string reason;
  auto device = SdlAudioDevice::open(rt.runtime(), reason);
  ASSERT_TRUE(device) << reason;
  ASSERT_EQ(lines_.size(), 1u);
  // `rfind` with position 0 can match only at the start, so this tests for a prefix and leaves the
  // rest of the line free.
  EXPECT_EQ(lines_[0].rfind("Audio: SDL device on driver dummy, 44100 Hz, 2 channels, 32-bit float", 0), 0u)
      << lines_[0];
  // Five seconds of sound, long enough that the tone should still be playing when the loop below
  // first sees it.
  std::vector<float> tone(44100 * 5, 0.25f);
  auto channel = device->mixer().play(std::make_shared<const PcmSound>(std::move(tone), 1, Mixer::RATE), 0, 1, 0);
  ASSERT_TRUE(channel);
  // A generous deadline that only guards against a hang.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  // Frames alone are not enough: the device may have mixed silent blocks before the tone was
  // started, so the loop also waits for a peak.
  while ((device->mixer().meter().framesMixed == 0 || device->mixer().meter().peak == 0) &&
         std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_GT(device->mixer().meter().framesMixed, 0u);
  EXPECT_FLOAT_EQ(device->mixer().meter().peak, 0.25f);
  EXPECT_GT(channel->positionMs(), 0);

  // A short pass ends on SDL's thread; its end reaches the main thread through the deferred queue.
  int ends = 0;
  auto shortPass =
      device->mixer().play(std::make_shared<const PcmSound>(std::vector<float>(441, 0.1f), 1, Mixer::RATE), 0, 1, 0);
  ASSERT_TRUE(shortPass);
  // The pass may already be over on SDL's thread, but its end is handed out only when the loop
  // turns, so a callback set before the next turn does not miss it.
  shortPass->setOnEnd([&] { ++ends; });
  while (ends == 0 && std::chrono::steady_clock::now() < deadline + std::chrono::seconds(20)) {
    rt.turn(0);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_EQ(ends, 1);
  // 441 frames are 10 ms, and the tolerance is a little over one frame, which lasts about 0.023
  // ms.
  EXPECT_NEAR(shortPass->positionMs(), 10, 0.03);
}

TEST_F(DevicesTest, NoSoundCardFallsBackToTheClockAndSaysWhy) {
  ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  test::TestRuntime rt;
  auto device = AudioDevices::soundCardOrClock(rt.runtime());
  ASSERT_TRUE(device);
  EXPECT_NE(dynamic_cast<ClockedAudioDevice*>(device.get()), nullptr);
  ASSERT_EQ(lines_.size(), 2u);
  EXPECT_EQ(lines_[0].rfind("Audio: no sound device opened (", 0), 0u) << lines_[0];
  // The line must be at least six characters longer than one with empty brackets, so a missing
  // reason fails here.
  EXPECT_GT(lines_[0].size(), std::string("Audio: no sound device opened ()").size() + 5);
  EXPECT_EQ(lines_[1].rfind("Audio: clocked device", 0), 0u);
}

TEST_F(DevicesTest, TheClockedDeviceWritesWhatItMixedToAWavFile) {
  test::TestRuntime rt;
  auto owned = std::make_unique<ClockedAudioDevice>(rt.runtime());
  auto* device = owned.get();
  rt.runtime().setAudioDevice(std::move(owned));
  const std::string path = ::testing::TempDir() + "/zandle-mix.wav";
  ASSERT_TRUE(device->writeTo(path));
  device->mixer().play(std::make_shared<const PcmSound>(std::vector<float>(4410, 0.5f), 1, Mixer::RATE), 0, 1, 0);
  // Ten turns of 20 ms mix 8820 frames. The sound fills only the first 4410, and the silence after
  // it is written too.
  rt.turns(10, 20);
  device->closeOutput();
  // A 44-byte WAV header, then 4 bytes for each frame of two channels: 35324 bytes. The output is
  // closed first, so the size is final.
  EXPECT_EQ(std::filesystem::file_size(path), 44u + 4u * 8820u);
  EXPECT_NEAR(device->secondsMixed(), 0.2, 1e-4);
  EXPECT_FLOAT_EQ(device->peakMixed(), 0.5f);
  std::filesystem::remove(path);
}

}  // namespace
}  // namespace zandle::platform::audio
