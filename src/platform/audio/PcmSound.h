#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace zandle::platform::audio {

// A decoded sound at the mixer's rate: interleaved float samples, one or two channels. Shared between
// the clips that play it and the mixer's voices; never changed once made.
class PcmSound {
 public:
  PcmSound(std::vector<float> samples, int channels, int rate)
      : samples_(std::move(samples)), channels_(channels), rate_(rate) {}

  const std::vector<float>& samples() const { return samples_; }
  int channels() const { return channels_; }
  int rate() const { return rate_; }
  std::int64_t frames() const { return channels_ > 0 ? static_cast<std::int64_t>(samples_.size()) / channels_ : 0; }
  double lengthMs() const { return rate_ > 0 ? static_cast<double>(frames()) * 1000.0 / rate_ : 0; }
  std::size_t bytes() const { return samples_.size() * sizeof(float); }

 private:
  std::vector<float> samples_;
  int channels_;
  int rate_;
};

using PcmSoundPtr = std::shared_ptr<const PcmSound>;

}  // namespace zandle::platform::audio
