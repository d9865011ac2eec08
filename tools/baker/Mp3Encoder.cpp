#include "baker/Mp3Encoder.h"

#include <lame/lame.h>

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
  lame_set_bWriteVbrTag(lame.get(), 0);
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
  return out;
}

}  // namespace zandle::tools
