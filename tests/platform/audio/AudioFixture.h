/*
 * Gives audio tests a runtime whose sound device mixes by the manual clock, so that turning the
 * loop by some milliseconds yields a known number of frames. The device keeps its mix, which tests
 * read back frame by frame, and diagnostic lines are collected beside it. The sound builders make
 * samples whose mixed values can be worked out by hand.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/Diagnostics.h"
#include "platform/audio/ClockedAudioDevice.h"
#include "platform/audio/PcmSound.h"
#include "support/TestRuntime.h"

namespace zandle::test {

// A test runtime with the clocked device on its manual clock, keeping what it mixed.
class AudioFixture : public ::testing::Test {
 public:
  explicit AudioFixture(int voices = platform::audio::Mixer::DEFAULT_VOICES) {
    platform::Diagnostics::setSink([this](std::string_view line) { lines_.emplace_back(line); });
    auto device = std::make_unique<platform::audio::ClockedAudioDevice>(rt_.runtime(), voices);
    // The raw pointer is taken before the move below; the runtime then owns the device, so
    // `device_` is valid only while the runtime keeps that device.
    device_ = device.get();
    device_->keepMixed(true);
    rt_.runtime().setAudioDevice(std::move(device));
  }
  // The sink writes to `lines_` through `this`. It must go before the members do, since `lines_`
  // is destroyed before `rt_` and a line logged while the runtime closes would reach a dead
  // vector.
  ~AudioFixture() override { platform::Diagnostics::resetSink(); }

  platform::audio::Mixer& mixer() { return device_->mixer(); }
  // Frames of the mix so far: left and right of frame i.
  float left(std::size_t i) const { return device_->mixed().at(2 * i); }
  // The mix is interleaved stereo, so frame i sits at samples 2i and 2i + 1; `at` throws for a
  // frame not mixed yet.
  float right(std::size_t i) const { return device_->mixed().at(2 * i + 1); }
  std::size_t framesMixed() const { return device_->mixed().size() / 2; }

  static platform::audio::PcmSoundPtr constant(float value, double ms, int channels = 1, float second = 0) {
    // Part frames are cut off: 10 ms at 44100 Hz gives 441 frames. `second` is the right channel's
    // value and counts only when `channels` is 2.
    const auto frames = static_cast<std::size_t>(ms * platform::audio::Mixer::RATE / 1000.0);
    std::vector<float> samples;
    for (std::size_t i = 0; i < frames; ++i) {
      samples.push_back(value);
      if (channels == 2) samples.push_back(second);
    }
    return std::make_shared<const platform::audio::PcmSound>(std::move(samples), channels,
                                                             platform::audio::Mixer::RATE);
  }
  // Sample i holds i / frames: the mixed value tells where the cursor was.
  static platform::audio::PcmSoundPtr ramp(double ms) {
    // For 1000 ms this is 44100 frames, so frame 11025, at 250 ms, holds 0.25.
    const auto frames = static_cast<std::size_t>(ms * platform::audio::Mixer::RATE / 1000.0);
    std::vector<float> samples(frames);
    for (std::size_t i = 0; i < frames; ++i) samples[i] = static_cast<float>(i) / static_cast<float>(frames);
    return std::make_shared<const platform::audio::PcmSound>(std::move(samples), 1, platform::audio::Mixer::RATE);
  }

  TestRuntime rt_;
  platform::audio::ClockedAudioDevice* device_ = nullptr;
  std::vector<std::string> lines_;
};

}  // namespace zandle::test
