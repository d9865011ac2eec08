#pragma once

#include <vector>

namespace zandle::tools {

// 44.1 kHz, 128 kb/s constant bit rate MP3 without tags, so that equal samples give equal bytes.
class Mp3Encoder {
 public:
  static std::vector<unsigned char> encode(const std::vector<float>& samples, int channels);
};

}  // namespace zandle::tools
