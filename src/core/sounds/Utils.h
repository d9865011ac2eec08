#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/sounds/Wav.h"

namespace zandle::platform {
class Random;
}

namespace zandle::core::sounds {

class ISoundClipChannel;

// Helpers of the sound manager.
class Utils {
 public:
  // A decimal text as a number: surrounding blanks allowed, empty gives 0, anything else that is no
  // number gives 0.
  static double readNumber(const std::string& text);
  // Cut to an integer and wrapped to 32 bits.
  static std::int32_t toInt32(double value);
  static std::int32_t readInt32(const std::string& text) { return toInt32(readNumber(text)); }

  // "group#member" split at the last "#"; nothing without one.
  static std::optional<std::pair<std::string, std::string>> getMultiSoundName(const std::string& name);
  // The run of letters, digits, underscores, blanks and hyphens after the last "/" or "\" ("%20" read
  // as a blank); nothing when there is none.
  static std::optional<std::string> getAssetNameFromUrl(const std::string& url);

  // Reads a WAV file. Every read is bounded; only 16-bit integer or 32-bit float samples, mono or
  // stereo, at a rate above 0, with "fmt " before "data", give data (whole frames only).
  static Wav parseWavSound(const std::uint8_t* bytes, std::size_t size);

  // The channel to stop at the limit, by each channel's position in the sound; none for any
  // behaviour but "StealOldest" and "StealNewest".
  static std::shared_ptr<ISoundClipChannel> stealChannel(
      const std::vector<std::shared_ptr<ISoundClipChannel>>& channels, const std::string& maxPlaybacksBehavior);
  static std::vector<std::string> shuffleArray(const std::vector<std::string>& elements, platform::Random& random);
  static double pan(double x, double appWidth) { return x / appWidth - 0.5; }
};

}  // namespace zandle::core::sounds
