/*
 * Picks the audio device at start-up, falling back from the sound card to the clock so that the
 * game always has a mixer to play through.
 */
#include "platform/audio/AudioDevices.h"

#include <string>

#include "platform/Diagnostics.h"
#include "platform/audio/ClockedAudioDevice.h"
#include "platform/audio/SdlAudioDevice.h"

namespace zandle::platform::audio {

std::unique_ptr<IAudioDevice> AudioDevices::soundCardOrClock(Runtime& runtime) {
  std::string reason;
  // A null device means failure, with `reason` filled in for the log line.
  if (auto device = SdlAudioDevice::open(runtime, reason)) return device;
  Diagnostics::write("Audio: no sound device opened (" + reason + "); mixing on the clock instead");
  return clocked(runtime);
}

std::unique_ptr<IAudioDevice> AudioDevices::clocked(Runtime& runtime, int voices) {
  return std::make_unique<ClockedAudioDevice>(runtime, voices);
}

}  // namespace zandle::platform::audio
