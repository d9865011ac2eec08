/*
 * Collects stateless helpers for the sound code: lenient number parsing, splitting and deriving
 * sound names, reading WAV bytes, choosing a channel to give up, and shuffling. Bad input is
 * answered with a neutral value, an empty optional or null, or an error stored in the returned
 * `Wav`, rather than with an exception thrown here.
 */
#include "core/sounds/Utils.h"

#include <cctype>
#include <cmath>
#include <cstdlib>

#include "core/sounds/ISoundClipChannel.h"
#include "core/sounds/PlaybacksBehavior.h"
#include "platform/Random.h"

namespace zandle::core::sounds {
namespace {

// Reads little-endian byte by byte, so neither alignment nor the host's byte order matters: 0x44
// 0xAC gives 0xAC44, which is 44100.
std::uint32_t read16(const std::uint8_t* p) {
  return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8;
}
std::uint32_t read32(const std::uint8_t* p) { return read16(p) | read16(p + 2) << 16; }

}  // namespace

// Accepts text that is a number as a whole, apart from outer whitespace: " 1.5 " gives 1.5, while
// "12px", blank text and infinities give 0. A caller cannot tell a failed parse from a real zero.
double Utils::readNumber(const std::string& text) {
  std::size_t begin = 0, end = text.size();
  while (begin < end && std::isspace(static_cast<unsigned char>(text[begin]))) ++begin;
  while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
  if (begin == end) return 0;
  const std::string trimmed = text.substr(begin, end - begin);
  char* stop = nullptr;
  const double value = std::strtod(trimmed.c_str(), &stop);
  if (stop != trimmed.c_str() + trimmed.size() || !std::isfinite(value)) return 0;
  return value;
}

// Wraps modulo 2^32 instead of clamping: 4294967295 becomes -1 and 2147483648 becomes -2147483648.
// NaN and infinities give 0.
std::int32_t Utils::toInt32(double value) {
  if (!std::isfinite(value)) return 0;
  double wrapped = std::fmod(std::trunc(value), 4294967296.0);
  // `fmod` keeps the sign of its input, and converting a negative double to unsigned would be
  // undefined, so the value is moved into range first.
  if (wrapped < 0) wrapped += 4294967296.0;
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(wrapped));
}

// Splits at the last '#', so "a#b#2" gives "a#b" and "2". Either half may be empty, as in "shot#".
std::optional<std::pair<std::string, std::string>> Utils::getMultiSoundName(const std::string& name) {
  const auto hash = name.rfind('#');
  if (hash == std::string::npos) return std::nullopt;
  return std::make_pair(name.substr(0, hash), name.substr(hash + 1));
}

// Takes the leading run of letters, digits, '_', ' ' and '-' after the last slash:
// "sfx/my%20shot.mp3" gives "my shot". Of the percent escapes, "%20" alone is decoded. A URL
// ending in a slash gives no name.
std::optional<std::string> Utils::getAssetNameFromUrl(const std::string& url) {
  std::string text;
  for (std::size_t i = 0; i < url.size(); ++i) {
    if (url.compare(i, 3, "%20") == 0) {
      text += ' ';
      i += 2;
    } else {
      text += url[i];
    }
  }
  const auto slash = text.find_last_of("/\\");
  const std::size_t start = slash == std::string::npos ? 0 : slash + 1;
  std::size_t end = start;
  while (end < text.size()) {
    const auto c = static_cast<unsigned char>(text[end]);
    if (!(std::isalnum(c) || c == '_' || c == ' ' || c == '-')) break;
    ++end;
  }
  if (end == start) return std::nullopt;
  return text.substr(start, end - start);
}

// Walks the chunks that follow the 12-byte header, skipping unknown tags, and returns at the first
// data chunk. The format chunk must come earlier, since it supplies the frame size used to cut the
// data.
Wav Utils::parseWavSound(const std::uint8_t* bytes, std::size_t size) {
  Wav wav;
  if (!bytes || size < 12) {
    wav.error("too short for a WAV header");
    return wav;
  }
  bool haveFormat = false;
  std::size_t offset = 12;
  // `offset` never passes `size`, because bodies are cut to what is left and the pad byte is
  // checked, so this unsigned subtraction cannot wrap.
  while (size - offset >= 8) {
    const std::string tag(reinterpret_cast<const char*>(bytes + offset), 4);
    const std::uint32_t declared = read32(bytes + offset + 4);
    offset += 8;
    const std::size_t available = size - offset;
    // A chunk that declares more than the buffer holds is cut short, so a truncated file still
    // yields the samples it has.
    const std::size_t body = declared < available ? declared : available;
    if (tag == "fmt ") {
      if (body < 16) {
        wav.error("format chunk too short");
        return wav;
      }
      const std::uint32_t formatTag = read16(bytes + offset);
      const std::uint32_t channels = read16(bytes + offset + 2);
      const std::uint32_t rate = read32(bytes + offset + 4);
      const std::uint32_t blockAlign = read16(bytes + offset + 12);
      const std::uint32_t bits = read16(bytes + offset + 14);
      if (!((formatTag == 1 && bits == 16) || (formatTag == 3 && bits == 32))) {
        wav.error("unsupported sample format (tag " + std::to_string(formatTag) + ", " + std::to_string(bits) +
                  " bits)");
        return wav;
      }
      if (channels != 1 && channels != 2) {
        wav.error("unsupported channel count " + std::to_string(channels));
        return wav;
      }
      if (rate == 0 || rate > 1000000) {
        wav.error("bad sample rate " + std::to_string(rate));
        return wav;
      }
      const std::uint32_t frameBytes = channels * bits / 8;
      // A frame is one sample for each channel: 16-bit stereo needs 2 * 16 / 8 = 4 bytes.
      if (blockAlign != frameBytes) {
        wav.error("bad block align " + std::to_string(blockAlign));
        return wav;
      }
      wav.stereo(channels == 2);
      wav.samplesPerSec(static_cast<int>(rate));
      wav.blockAlign(static_cast<int>(frameBytes));
      wav.format(bits == 16 ? "short" : "float");
      haveFormat = true;
    } else if (tag == "data") {
      if (!haveFormat) {
        wav.error("data chunk before the format chunk");
        return wav;
      }
      // Drops a partial last frame: 10 bytes with a block align of 4 keep 8. `haveFormat`
      // guarantees the divisor is not zero.
      const std::size_t whole = body - body % static_cast<std::size_t>(wav.blockAlign());
      if (whole == 0) {
        wav.error("no whole sample frames");
        return wav;
      }
      wav.data(std::vector<std::uint8_t>(bytes + offset, bytes + offset + whole));
      return wav;
    }
    if (declared > available) break;
    offset += body;
    // Chunks are aligned to even sizes, so an odd one is followed by a pad byte its declared size
    // leaves out.
    if (declared % 2 == 1) {
      if (offset >= size) break;
      ++offset;
    }
  }
  wav.error(haveFormat ? "no data chunk" : "no format chunk");
  return wav;
}

// Picks a channel by position and leaves stopping it to the caller. Null means the behavior is not
// a stealing one or there are no channels.
std::shared_ptr<ISoundClipChannel> Utils::stealChannel(const std::vector<std::shared_ptr<ISoundClipChannel>>& channels,
                                                       const std::string& maxPlaybacksBehavior) {
  const bool oldest = maxPlaybacksBehavior == PlaybacksBehavior::STEAL_OLDEST;
  const bool newest = maxPlaybacksBehavior == PlaybacksBehavior::STEAL_NEWEST;
  if (!oldest && !newest) return nullptr;
  std::shared_ptr<ISoundClipChannel> chosen;
  double chosenPosition = 0;
  for (const auto& channel : channels) {
    const double position = channel->currentPosition();
    // On equal positions "oldest" takes the later channel in the list and "newest" the earlier:
    // among 300, 900, 900 the oldest is the third.
    if (!chosen || (oldest && position >= chosenPosition) || (newest && position < chosenPosition)) {
      chosen = channel;
      chosenPosition = position;
    }
  }
  return chosen;
}

// Shuffles a copy, leaving the input untouched, and uses one random draw per element.
std::vector<std::string> Utils::shuffleArray(const std::vector<std::string>& elements, platform::Random& random) {
  std::vector<std::string> copy = elements;
  const std::size_t count = copy.size();
  for (std::size_t i = 0; i < count; ++i) {
    auto j = static_cast<std::size_t>(random.nextFraction() * static_cast<double>(count));
    // Keeps the index in range should the product reach `count`. With three elements a fraction of
    // 0.7 gives 2.1, so index 2.
    if (j >= count) j = count - 1;
    std::swap(copy[i], copy[j]);
  }
  return copy;
}

}  // namespace zandle::core::sounds
