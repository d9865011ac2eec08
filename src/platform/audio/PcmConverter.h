#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/audio/PcmSound.h"

namespace zandle::platform::audio {

enum class SampleFormat { Int16, Float32 };

// Raw samples into a sound at the mixer's rate. A mono source stays mono.
class PcmConverter {
 public:
  // `frames` whole frames of little-endian samples at `data`. Nothing (and a line naming `name`) when
  // the input gives no samples or its layout is not one we play.
  static PcmSoundPtr fromSamples(const std::uint8_t* data, std::size_t frames, SampleFormat format, int channels,
                                 int rate, const std::string& name);
  // Interleaved float samples at any rate, resampled once.
  static PcmSoundPtr fromFloat(std::vector<float> samples, int channels, int rate, const std::string& name);
  static std::vector<float> resample(const std::vector<float>& samples, int channels, int fromRate, int toRate);
};

}  // namespace zandle::platform::audio
