#pragma once

#include <memory>
#include <string>

#include "platform/audio/Mixer.h"

namespace zandle::platform::audio {

// Where the mixer's output goes: the sound card, or the runtime's clock.
class IAudioDevice {
 public:
  virtual ~IAudioDevice() = default;
  virtual Mixer& mixer() = 0;
  virtual std::shared_ptr<Mixer> sharedMixer() = 0;
  // The last step of the runtime's turn; a device on its own thread does nothing here.
  virtual void endOfTurn(double nowMs) = 0;
  // The "Audio: " line the device wrote when it opened.
  virtual const std::string& description() const = 0;
};

}  // namespace zandle::platform::audio
