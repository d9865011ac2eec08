#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/IAudioDevice.h"
#include "platform/audio/WavWriter.h"

namespace zandle::platform {
class Runtime;
}

namespace zandle::platform::audio {

// Mixes on the main thread at the end of each turn, for the time the runtime's clock moved: a manual
// clock advanced by hand mixes exactly that much. Used where no sound card is wanted or found.
class ClockedAudioDevice : public IAudioDevice {
 public:
  static constexpr std::size_t BLOCK_FRAMES = 1024;

  explicit ClockedAudioDevice(Runtime& runtime, int voices = Mixer::DEFAULT_VOICES);
  ~ClockedAudioDevice() override;

  Mixer& mixer() override { return *mixer_; }
  std::shared_ptr<Mixer> sharedMixer() override { return mixer_; }
  void endOfTurn(double nowMs) override;
  const std::string& description() const override { return description_; }

  // Everything mixed from now on also goes to a 16-bit stereo WAV file. False when it cannot be made.
  bool writeTo(const std::string& path);
  void closeOutput();
  // Keeps every mixed frame in memory, for tests.
  void keepMixed(bool keep) { keep_ = keep; }
  const std::vector<float>& mixed() const { return mixed_; }
  void clearMixed() { mixed_.clear(); }
  double secondsMixed() const { return static_cast<double>(framesDone_) / Mixer::RATE; }
  float peakMixed() const { return peakMixed_; }

 private:
  std::shared_ptr<Mixer> mixer_;
  double startMs_;
  long long framesDone_ = 0;
  std::vector<float> block_;
  std::unique_ptr<WavWriter> output_;
  bool keep_ = false;
  std::vector<float> mixed_;
  float peakMixed_ = 0;
  std::string description_;
};

}  // namespace zandle::platform::audio
