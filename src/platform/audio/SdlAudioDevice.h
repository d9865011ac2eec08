#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/audio/IAudioDevice.h"

namespace zandle::platform {
class Runtime;
}

namespace zandle::platform::audio {

// The sound card through SDL: 44 100 Hz, 32-bit float, stereo, 1024-frame buffers, no changes
// allowed (SDL converts for the hardware). SDL's audio thread runs the mixer.
class SdlAudioDevice : public IAudioDevice {
 public:
  static constexpr int BUFFER_FRAMES = 1024;

  // Nothing, with SDL's reason in `reason`, when no device opens.
  static std::unique_ptr<SdlAudioDevice> open(Runtime& runtime, std::string& reason,
                                              int voices = Mixer::DEFAULT_VOICES);
  ~SdlAudioDevice() override;

  Mixer& mixer() override { return *mixer_; }
  std::shared_ptr<Mixer> sharedMixer() override { return mixer_; }
  void endOfTurn(double) override {}
  const std::string& description() const override { return description_; }

 private:
  SdlAudioDevice(std::shared_ptr<Mixer> mixer, std::uint32_t device, std::string description);
  static void callback(void* user, std::uint8_t* stream, int length);

  std::shared_ptr<Mixer> mixer_;
  std::uint32_t device_;
  std::string description_;
};

}  // namespace zandle::platform::audio
