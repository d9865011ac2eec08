#pragma once

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

namespace zandle::platform::audio {

// A 16-bit stereo WAV file written as the samples come; the sizes are filled in at `close`.
class WavWriter {
 public:
  WavWriter(const std::string& path, int rate);
  ~WavWriter();
  WavWriter(const WavWriter&) = delete;
  WavWriter& operator=(const WavWriter&) = delete;

  bool isOpen() const { return out_.is_open() && out_.good(); }
  void write(const float* interleaved, std::size_t frames);
  void close();

 private:
  void writeHeader(std::uint32_t dataBytes);

  std::ofstream out_;
  int rate_;
  std::uint64_t dataBytes_ = 0;
};

}  // namespace zandle::platform::audio
