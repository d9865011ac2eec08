/*
 * Turns calls to the sound service into short text lines in one shared list, so a test can check
 * plays, pauses, resumes and volume changes together and in order. Numbers are trimmed to their
 * shortest form to keep the expected strings readable. Other calls are ignored and leave no line.
 */
#pragma once

#include <string>
#include <vector>

#include "core/sounds/ISoundManager.h"

namespace zandle::game::testing {

// Records what the game asks of the sound service, one line per call: "play selectTile", "play
// backgroundMusic 0 0.5 -1" (pan, volume, loops given when not the defaults), "pauseAll", "resumeAll",
// "volume 0 1".
class RecordingSoundManager : public core::sounds::ISoundManager {
 public:
  void initialize(const pugi::xml_node&, std::shared_ptr<core::assets::BatchResourceLoader>) override {}
  core::sounds::ISoundClipPtr getSound(const std::string&) override { return nullptr; }
  void addSound(const core::sounds::SoundPtr&, const core::sounds::SoundClipParamsPtr&) override {}
  void removeSound(const std::string&) override {}
  int getNumSounds(int) const override { return 0; }
  core::sounds::ISoundClipChannelPtr playSound(const std::string& name, double pan, double volume, double numLoops,
                                               double, core::sounds::SoundRoutine,
                                               core::sounds::SoundRoutine) override {
    std::string line = "play " + name;
    // If one of the three differs from its default, all three are written, so their positions in
    // the line stay fixed. The remaining arguments are not recorded.
    if (pan != 0 || volume != -1 || numLoops != -2) line += " " + text(pan) + " " + text(volume) + " " + text(numLoops);
    calls.push_back(line);
    // No channel is ever handed out, so the calling code has to cope with null.
    return nullptr;
  }
  void stopSound(const std::string&) override {}
  void pauseSound(const std::string&) override {}
  void resumeSound(const std::string&) override {}
  void stopAllSounds(int) override {}
  void pauseAllSounds(int) override { calls.push_back("pauseAll"); }
  void resumeAllSounds(int) override { calls.push_back("resumeAll"); }
  void toggleSoundType(int) override {}
  void muteSoundType(int, bool) override {}
  bool isSoundTypeMuted(int) const override { return false; }
  void setSoundTypeVolume(int type, double volume) override {
    calls.push_back("volume " + std::to_string(type) + " " + text(volume));
  }
  double getSoundTypeVolume(int) const override { return 1; }
  void addSoundWithoutParams(const core::sounds::SoundPtr&, const std::string&, double) override {}
  void loadOtherSounds(std::shared_ptr<core::assets::BatchResourceLoader>) override {}
  void loadSoundsPack(int, std::shared_ptr<core::assets::BatchResourceLoader>) override {}

  // The names of the sounds played, in order.
  std::vector<std::string> played() const {
    std::vector<std::string> names;
    for (const auto& line : calls) {
      // Keeps lines that start with "play " and cuts out the name up to the next space: in "play
      // backgroundMusic 0 0.5 -1" that space is at 20, so 15 characters are taken. Without a
      // second space the count is huge and substr stops at the end of the line. A name containing
      // a space would be cut short.
      if (line.rfind("play ", 0) == 0) names.push_back(line.substr(5, line.find(' ', 5) - 5));
    }
    return names;
  }

  std::vector<std::string> calls;

 private:
  static std::string text(double value) {
    // std::to_string gives six decimals, so 0.5 arrives as "0.500000" and is cut to "0.5". For 1,
    // "1.000000" becomes "1." and then loses the point. The point also protects whole numbers: 100
    // keeps its zeros.
    std::string s = std::to_string(value);
    s.erase(s.find_last_not_of('0') + 1);
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
  }
};

}  // namespace zandle::game::testing
