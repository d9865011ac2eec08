#include "baker/Mp3Encoder.h"

#include <lame/lame.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "baker/SoundBaker.h"

namespace zandle::tools {

std::vector<unsigned char> Mp3Encoder::encode(const std::vector<float>& samples, int channels) {
  std::unique_ptr<lame_global_flags, int (*)(lame_global_flags*)> lame(lame_init(), lame_close);
  if (!lame) {
    throw std::runtime_error("cannot start the MP3 encoder");
  }
  lame_set_in_samplerate(lame.get(), SoundBaker::RATE);
  lame_set_out_samplerate(lame.get(), SoundBaker::RATE);
  lame_set_num_channels(lame.get(), channels);
  lame_set_mode(lame.get(), channels == 1 ? MONO : JOINT_STEREO);
  lame_set_brate(lame.get(), 128);
  lame_set_quality(lame.get(), 5);
  // The LAME tag tells the decoder the encoder's delay and padding, so both are trimmed and the
  // music restarts without a gap; it holds nothing that varies between runs.
  lame_set_bWriteVbrTag(lame.get(), 1);
  lame_set_write_id3tag_automatic(lame.get(), 0);
  if (lame_init_params(lame.get()) < 0) {
    throw std::runtime_error("cannot set up the MP3 encoder");
  }
  const int frames = static_cast<int>(samples.size()) / channels;
  std::vector<unsigned char> out(static_cast<std::size_t>(1.25 * frames + 7200 + 16384));
  int written = 0;
  if (channels == 1) {
    written = lame_encode_buffer_ieee_float(lame.get(), samples.data(), nullptr, frames, out.data(),
                                            static_cast<int>(out.size()));
  } else {
    written = lame_encode_buffer_interleaved_ieee_float(lame.get(), samples.data(), frames, out.data(),
                                                        static_cast<int>(out.size()));
  }
  if (written < 0) {
    throw std::runtime_error("MP3 encoding failed");
  }
  int tail = lame_encode_flush(lame.get(), out.data() + written, static_cast<int>(out.size()) - written);
  if (tail < 0) {
    throw std::runtime_error("MP3 encoding failed at the end");
  }
  out.resize(static_cast<std::size_t>(written + tail));
  // The first frame was written as a placeholder for the tag; now that the totals are known it is
  // filled in.
  std::vector<unsigned char> tag(8192);
  const std::size_t tagSize = lame_get_lametag_frame(lame.get(), tag.data(), tag.size());
  if (tagSize == 0 || tagSize > out.size()) {
    throw std::runtime_error("MP3 encoding gave no LAME tag");
  }
  std::copy(tag.begin(), tag.begin() + static_cast<std::ptrdiff_t>(tagSize), out.begin());
  return out;
}

}  // namespace zandle::tools
