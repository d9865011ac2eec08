/*
 * Turns raw or decoded samples into a PcmSound at the mixer's rate. Integer and float bytes go
 * through `fromSamples`, which makes floats of them and passes them to `fromFloat`; that limits
 * the length, resamples when the rates differ and builds the shared sound. Failures write a line
 * and give a null pointer.
 */
#include "platform/audio/PcmConverter.h"

#include <cmath>
#include <cstring>

#include "platform/Diagnostics.h"
#include "platform/audio/Mixer.h"

namespace zandle::platform::audio {

PcmSoundPtr PcmConverter::fromSamples(const std::uint8_t* data, std::size_t frames, SampleFormat format, int channels,
                                      int rate, const std::string& name) {
  if (!data || frames == 0 || (channels != 1 && channels != 2) || rate <= 0) {
    Diagnostics::write("Sound " + name + " gives no samples");
    return nullptr;
  }
  const std::size_t count = frames * static_cast<std::size_t>(channels);
  std::vector<float> samples(count);
  if (format == SampleFormat::Int16) {
    for (std::size_t i = 0; i < count; ++i) {
      // Low byte first, whatever the host's byte order: bytes 0x00 0xC0 make 0xC000, which is
      // -16384 as a signed value and -0.5 after the division. Dividing by 32768 keeps the lowest
      // value at exactly -1.0.
      const auto value = static_cast<std::int16_t>(static_cast<std::uint16_t>(data[2 * i]) |
                                                   static_cast<std::uint16_t>(data[2 * i + 1]) << 8);
      samples[i] = static_cast<float>(value) / 32768.0f;
    }
  } else {
    for (std::size_t i = 0; i < count; ++i) {
      // Built byte by byte, so `data` needs no alignment; `memcpy` then reads the bits as a float
      // without breaking the aliasing rules.
      const std::uint32_t bits =
          static_cast<std::uint32_t>(data[4 * i]) | static_cast<std::uint32_t>(data[4 * i + 1]) << 8 |
          static_cast<std::uint32_t>(data[4 * i + 2]) << 16 | static_cast<std::uint32_t>(data[4 * i + 3]) << 24;
      float value;
      std::memcpy(&value, &bits, sizeof value);
      // A NaN or infinity would poison the whole mix.
      samples[i] = std::isfinite(value) ? value : 0.0f;
    }
  }
  return fromFloat(std::move(samples), channels, rate, name);
}

PcmSoundPtr PcmConverter::fromFloat(std::vector<float> samples, int channels, int rate, const std::string& name) {
  if (samples.empty() || (channels != 1 && channels != 2) || rate <= 0) {
    Diagnostics::write("Sound " + name + " gives no samples");
    return nullptr;
  }
  // A tiny rate in a file's header must not blow a few bytes up into gigabytes.
  constexpr double MAX_FRAMES = 60.0 * 60.0 * Mixer::RATE;
  // The output length is predicted in floating point before anything is allocated. At 44100 Hz the
  // limit is 158760000 frames, so 3600 frames at a rate of 1 just pass and 3601 are refused.
  if (static_cast<double>(samples.size() / static_cast<std::size_t>(channels)) * Mixer::RATE / rate > MAX_FRAMES) {
    Diagnostics::write("Sound " + name + " gives no samples: longer than an hour");
    return nullptr;
  }
  if (rate != Mixer::RATE) samples = resample(samples, channels, rate, Mixer::RATE);
  // Resampling can leave nothing: one frame at 96000 Hz becomes 0.46 frames, cut to 0.
  if (samples.empty()) {
    Diagnostics::write("Sound " + name + " gives no samples");
    return nullptr;
  }
  return std::make_shared<const PcmSound>(std::move(samples), channels, Mixer::RATE);
}

// Linear interpolation between neighbouring frames, each channel on its own. `channels` must not
// be 0, since it is a divisor here; `fromFloat` checks it before calling.
std::vector<float> PcmConverter::resample(const std::vector<float>& samples, int channels, int fromRate, int toRate) {
  const std::size_t inFrames = samples.size() / static_cast<std::size_t>(channels);
  if (inFrames == 0 || fromRate <= 0 || toRate <= 0) return {};
  const auto outFrames = static_cast<std::size_t>(static_cast<double>(inFrames) * static_cast<double>(toRate) /
                                                  static_cast<double>(fromRate));
  std::vector<float> out(outFrames * static_cast<std::size_t>(channels));
  const double step = static_cast<double>(fromRate) / static_cast<double>(toRate);
  for (std::size_t i = 0; i < outFrames; ++i) {
    // Computed from `i` each time, so rounding errors don't add up. From 22050 to 44100 the step
    // is 0.5: output frame 3 sits at 1.5, halfway between input frames 1 and 2.
    const double position = static_cast<double>(i) * step;
    const auto j = static_cast<std::size_t>(position);
    // Past the last input frame there is no neighbour, so the last frame is blended with itself
    // and its value held.
    const std::size_t k = j + 1 < inFrames ? j + 1 : inFrames - 1;
    const auto fraction = static_cast<float>(position - static_cast<double>(j));
    for (int c = 0; c < channels; ++c) {
      const float a = samples[j * static_cast<std::size_t>(channels) + static_cast<std::size_t>(c)];
      const float b = samples[k * static_cast<std::size_t>(channels) + static_cast<std::size_t>(c)];
      out[i * static_cast<std::size_t>(channels) + static_cast<std::size_t>(c)] = a + (b - a) * fraction;
    }
  }
  return out;
}

}  // namespace zandle::platform::audio
