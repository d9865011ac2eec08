/*
 * Decodes a whole MP3 held in memory with libmpg123 and gathers its output as interleaved floats.
 * The rate and channel count are learned from the stream while reading, and PcmConverter then does
 * the resampling and the final checks.
 */
#include "platform/audio/Mp3Decoder.h"

#include <mpg123.h>

#include <memory>
#include <mutex>
#include <vector>

#include "platform/Diagnostics.h"
#include "platform/audio/PcmConverter.h"

namespace zandle::platform::audio {
namespace {

struct HandleCloser {
  void operator()(mpg123_handle* handle) const {
    mpg123_close(handle);
    mpg123_delete(handle);
  }
};

// libmpg123 is set up once per process, before the first handle is made, even when threads decode
// at the same time.
void initOnce() {
  static std::once_flag once;
  std::call_once(once, [] { mpg123_init(); });
}

}  // namespace

PcmSoundPtr Mp3Decoder::decode(const std::uint8_t* data, std::size_t size, const std::string& name) {
  initOnce();
  int error = MPG123_OK;
  std::unique_ptr<mpg123_handle, HandleCloser> handle(mpg123_new(nullptr, &error));
  if (!handle || !data || size == 0) {
    Diagnostics::write("Sound " + name + " gives no samples");
    return nullptr;
  }
  mpg123_param(handle.get(), MPG123_FLAGS, MPG123_QUIET | MPG123_GAPLESS | MPG123_FORCE_FLOAT, 0.0);
  mpg123_param(handle.get(), MPG123_RESYNC_LIMIT, 2048, 0.0);
  // Clears the accepted formats, then allows only 32-bit float, mono or stereo, at the library's
  // own rates, so the read loop has a single sample type to handle.
  mpg123_format_none(handle.get());
  const long* rates = nullptr;
  std::size_t rateCount = 0;
  mpg123_rates(&rates, &rateCount);
  for (std::size_t i = 0; i < rateCount; ++i) {
    mpg123_format(handle.get(), rates[i], MPG123_MONO | MPG123_STEREO, MPG123_ENC_FLOAT_32);
  }
  std::vector<float> samples;
  long rate = 0;
  int channels = 0;
  if (mpg123_open_feed(handle.get()) == MPG123_OK && mpg123_feed(handle.get(), data, size) == MPG123_OK) {
    std::vector<unsigned char> block(64 * 1024);
    for (;;) {
      std::size_t done = 0;
      const int result = mpg123_read(handle.get(), block.data(), block.size(), &done);
      // A new format is announced before its samples, so `rate` and `channels` are set by the time
      // samples are stored.
      if (result == MPG123_NEW_FORMAT) {
        int encoding = 0;
        mpg123_getformat(handle.get(), &rate, &channels, &encoding);
        if (encoding != MPG123_ENC_FLOAT_32 || (channels != 1 && channels != 2)) break;
        continue;
      }
      if (done > 0 && channels > 0) {
        // `done` counts bytes: a full block of 65536 gives 16384 floats.
        const auto* floats = reinterpret_cast<const float*>(block.data());
        samples.insert(samples.end(), floats, floats + done / sizeof(float));
      }
      if (result != MPG123_OK) break;  // MPG123_NEED_MORE: every byte was used; MPG123_DONE or an error
    }
  }
  // Drops an incomplete last frame: 5 stereo samples become 4. With no format seen, `channels` is
  // still 0, and `fromFloat` reports the failure.
  if (channels > 0) samples.resize(samples.size() - samples.size() % static_cast<std::size_t>(channels));
  return PcmConverter::fromFloat(std::move(samples), channels, static_cast<int>(rate), name);
}

}  // namespace zandle::platform::audio
