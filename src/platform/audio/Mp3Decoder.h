#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/audio/PcmSound.h"

namespace zandle::platform::audio {

// MP3 bytes held in memory into a sound, gapless (the encoder's delay and padding trimmed when the
// file says how much there is), resampled to the mixer's rate.
class Mp3Decoder {
 public:
  // Nothing, and one line naming `name`, when the bytes give no samples.
  static PcmSoundPtr decode(const std::uint8_t* data, std::size_t size, const std::string& name);
};

}  // namespace zandle::platform::audio
