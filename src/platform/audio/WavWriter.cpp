/*
 * Streams stereo float frames to disk as 16-bit PCM behind a 44-byte header. The constructor
 * writes the header with a data size of 0, `write` appends samples and counts their bytes, and
 * `close` goes back to the start to write the real sizes. The destructor calls `close` too, which
 * does nothing the second time.
 */
#include "platform/audio/WavWriter.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace zandle::platform::audio {
namespace {

void put16(std::vector<char>& out, std::uint16_t v) {
  out.push_back(static_cast<char>(v & 0xff));
  out.push_back(static_cast<char>(v >> 8));
}
void put32(std::vector<char>& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}

}  // namespace

WavWriter::WavWriter(const std::string& path, int rate) : out_(path, std::ios::binary | std::ios::trunc), rate_(rate) {
  if (out_) writeHeader(0);
}

WavWriter::~WavWriter() { close(); }

void WavWriter::writeHeader(std::uint32_t dataBytes) {
  std::vector<char> header;
  header.insert(header.end(), {'R', 'I', 'F', 'F'});
  // The RIFF size leaves out its own 8-byte chunk head: 100 frames are 400 data bytes, so 436 is
  // stored.
  put32(header, 36 + dataBytes);
  header.insert(header.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  put32(header, 16);
  put16(header, 1);
  put16(header, 2);
  put32(header, static_cast<std::uint32_t>(rate_));
  // Bytes per second, at 4 bytes per stereo frame: 44100 gives 176400.
  put32(header, static_cast<std::uint32_t>(rate_) * 4);
  put16(header, 4);
  put16(header, 16);
  header.insert(header.end(), {'d', 'a', 't', 'a'});
  put32(header, dataBytes);
  out_.write(header.data(), static_cast<std::streamsize>(header.size()));
}

void WavWriter::write(const float* interleaved, std::size_t frames) {
  if (!out_.is_open()) return;
  std::vector<char> bytes;
  bytes.reserve(frames * 4);
  for (std::size_t i = 0; i < frames * 2; ++i) {
    // Clamped before scaling, or a loud mix would wrap round in 16 bits: 1.5 becomes 32767.
    const float v = std::clamp(interleaved[i], -1.0f, 1.0f);
    const auto sample = static_cast<std::int16_t>(std::lround(v * 32767.0f));
    put16(bytes, static_cast<std::uint16_t>(sample));
  }
  out_.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  dataBytes_ += bytes.size();
}

void WavWriter::close() {
  if (!out_.is_open()) return;
  // Capped so that adding 36 in the header can't overflow 32 bits.
  const auto size = static_cast<std::uint32_t>(std::min<std::uint64_t>(dataBytes_, 0xFFFFFFFFull - 36));
  out_.seekp(0);
  writeHeader(size);
  out_.close();
}

}  // namespace zandle::platform::audio
