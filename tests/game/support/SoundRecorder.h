/*
 * Accepts the whole sound interface but reacts only to playSound, whose name argument goes into a
 * public list. It suits tests that care which sounds were requested and in what order, not how
 * they were played.
 */
#pragma once

#include <string>
#include <vector>

#include "core/sounds/ISoundManager.h"

namespace zandle::game::testing {

// A sound manager that plays nothing and records the ids asked for, in order.
class SoundRecorder : public core::sounds::ISoundManager {
 public:
  void initialize(const pugi::xml_node&, std::shared_ptr<core::assets::BatchResourceLoader>) override {}
  core::sounds::ISoundClipPtr getSound(const std::string&) override { return nullptr; }
  void addSound(const core::sounds::SoundPtr&, const core::sounds::SoundClipParamsPtr&) override {}
  void removeSound(const std::string&) override {}
  int getNumSounds(int) const override { return 0; }
  // Pan, volume, loops and the callbacks are dropped. The callbacks are never run, so code waiting
  // for a sound to finish would not be told, and the returned channel is null.
  core::sounds::ISoundClipChannelPtr playSound(const std::string& name, double, double, double, double,
                                               core::sounds::SoundRoutine, core::sounds::SoundRoutine) override {
    played.push_back(name);
    return nullptr;
  }
  void stopSound(const std::string&) override {}
  void pauseSound(const std::string&) override {}
  void resumeSound(const std::string&) override {}
  void stopAllSounds(int) override {}
  void pauseAllSounds(int) override {}
  void resumeAllSounds(int) override {}
  void toggleSoundType(int) override {}
  void muteSoundType(int, bool) override {}
  bool isSoundTypeMuted(int) const override { return false; }
  void setSoundTypeVolume(int, double) override {}
  // A constant: values given to setSoundTypeVolume are not kept and don't show up here.
  double getSoundTypeVolume(int) const override { return 1; }
  void addSoundWithoutParams(const core::sounds::SoundPtr&, const std::string&, double) override {}
  void loadOtherSounds(std::shared_ptr<core::assets::BatchResourceLoader>) override {}
  void loadSoundsPack(int, std::shared_ptr<core::assets::BatchResourceLoader>) override {}

  // Repeated requests for one name are all kept, so tests can count them.
  std::vector<std::string> played;
};

}  // namespace zandle::game::testing
