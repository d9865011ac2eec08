#pragma once

#include <string>
#include <vector>

namespace zandle::tools {

// Synthesises the game's effects and its music and writes them as MP3.
class SoundBaker {
 public:
  static constexpr int RATE = 44100;

  static void bakeAll(const std::string& folder);

  // The sounds by file name, mono samples in -1..1 (the music is stereo, interleaved).
  static std::vector<float> effect(const std::string& file);
  static std::vector<float> music();
  static std::vector<std::string> effectFiles();
};

}  // namespace zandle::tools
