#pragma once

#include <memory>

#include "platform/audio/IAudioDevice.h"

namespace zandle::platform {
class Runtime;
}

namespace zandle::platform::audio {

// Which device a program takes.
class AudioDevices {
 public:
  // The sound card; when none opens, one line with SDL's reason and the clocked device.
  static std::unique_ptr<IAudioDevice> soundCardOrClock(Runtime& runtime);
  static std::unique_ptr<IAudioDevice> clocked(Runtime& runtime, int voices = Mixer::DEFAULT_VOICES);
};

}  // namespace zandle::platform::audio
