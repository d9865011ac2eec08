#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "../../platform/audio/AudioFixture.h"
#include "core/sounds/SoundClip.h"
#include "core/sounds/SoundClipChannel.h"
#include "core/sounds/SoundServices.h"
#include "display/Tweener.h"
#include "platform/Random.h"

namespace zandle::test {

// Random draws given by the test; 0 once they run out.
class ScriptedRandom : public platform::Random {
 public:
  double nextFraction() override {
    if (draws.empty()) return 0;
    const double next = draws.front();
    draws.pop_front();
    return next;
  }
  std::deque<double> draws;
};

// Clips and channels on the clocked device, with a tweener advanced in the turn as the scene's is.
class SoundFixture : public AudioFixture {
 public:
  explicit SoundFixture(int voices = platform::audio::Mixer::DEFAULT_VOICES) : AudioFixture(voices) {
    services_ = std::make_shared<core::sounds::SoundServices>();
    services_->tweener = &tweener_;
    services_->random = random_;
    services_->mixer = device_->sharedMixer();
    rt_.runtime().hooks().advanceAnimation = [this](double now) {
      tweener_.advanceTime((now - lastMs_) / 1000.0);
      lastMs_ = now;
    };
  }
  ~SoundFixture() override { rt_.runtime().hooks().advanceAnimation = nullptr; }

  // Runs the loop for `ms` in turns of `step` ms.
  void run(double ms, double step = 10) {
    for (double done = 0; done < ms - 1e-9; done += step) rt_.turn(step);
  }
  std::shared_ptr<core::sounds::SoundClip> clip(double ms, core::sounds::SoundClipParamsPtr params,
                                                const std::shared_ptr<core::sounds::ISoundManager>& manager = nullptr) {
    return core::sounds::SoundClip::create(constant(0.5f, ms), std::move(params), manager, services_);
  }
  static double runtimeVolume(const core::sounds::ISoundClipChannelPtr& channel) {
    return channel && channel->channel() ? channel->channel()->volume() : -1;
  }

  display::Tweener tweener_;
  double lastMs_ = 0;
  std::shared_ptr<ScriptedRandom> random_ = std::make_shared<ScriptedRandom>();
  std::shared_ptr<core::sounds::SoundServices> services_;
};

}  // namespace zandle::test
