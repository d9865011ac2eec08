#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zandle::core::sounds {

// What the WAV reader found: whole sample frames (little-endian), or nothing and the reason.
class Wav {
 public:
  const std::optional<std::vector<std::uint8_t>>& data() const { return data_; }
  void data(std::vector<std::uint8_t> value) { data_ = std::move(value); }
  const std::string& format() const { return format_; }  // "short" or "float"
  void format(std::string value) { format_ = std::move(value); }
  int blockAlign() const { return blockAlign_; }
  void blockAlign(int value) { blockAlign_ = value; }
  int samplesPerSec() const { return samplesPerSec_; }
  void samplesPerSec(int value) { samplesPerSec_ = value; }
  bool stereo() const { return stereo_; }
  void stereo(bool value) { stereo_ = value; }
  // Why there is no data; empty when there is.
  const std::string& error() const { return error_; }
  void error(std::string value) { error_ = std::move(value); }

 private:
  std::optional<std::vector<std::uint8_t>> data_;
  std::string format_;
  int blockAlign_ = 0;
  int samplesPerSec_ = 0;
  bool stereo_ = false;
  std::string error_;
};

}  // namespace zandle::core::sounds
