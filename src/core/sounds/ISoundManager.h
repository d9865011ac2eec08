/*
 * Declares the contract of the sound service, which is also an event dispatcher. Clips rely on
 * both sides: they read the volume and mute state of their type here when a play starts, and read
 * them again when the manager sends its volume or mute event. An implementation has to store the
 * new state before it sends the event, or the clips pick up the old one.
 */
#pragma once

#include <memory>
#include <string>

#include "core/IService.h"
#include "core/sounds/ISoundClip.h"
#include "core/sounds/ISoundClipChannel.h"
#include "core/sounds/SoundClipParams.h"
#include "platform/EventDispatcher.h"
#include "platform/audio/PcmSound.h"

namespace pugi {
// Declared only, as a reference parameter needs no full type; callers include the XML library
// themselves.
class xml_node;
}

namespace zandle::core::assets {
class BatchResourceLoader;
}

namespace zandle::core::sounds {

using SoundPtr = platform::audio::PcmSoundPtr;

// The one service through which the game plays sounds: the sound list, its loading, playing by id,
// groups, limits and the sound types.
class ISoundManager : public platform::EventDispatcher, public virtual core::IService {
 public:
  static constexpr const char* QUALIFIED_NAME = "zandle.core.sounds.ISoundManager";

  // `gameSounds`: the list's root element (or its document); a null node means no list.
  virtual void initialize(const pugi::xml_node& gameSounds,
                          std::shared_ptr<assets::BatchResourceLoader> externalBatchLoader = nullptr) = 0;
  virtual ISoundClipPtr getSound(const std::string& name) = 0;
  virtual void addSound(const SoundPtr& sound, const SoundClipParamsPtr& params) = 0;
  virtual void removeSound(const std::string& name) = 0;
  virtual int getNumSounds(int type = -1) const = 0;
  // Pan comes before volume here, while ISoundClip::play takes volume first and pan last. All of
  // them are doubles, so a swapped order still compiles.
  virtual ISoundClipChannelPtr playSound(const std::string& name, double pan = 0, double volume = -1,
                                         double numLoops = -2, double startPosition = 0, SoundRoutine onComplete = {},
                                         SoundRoutine onLoop = {}) = 0;
  virtual void stopSound(const std::string& name) = 0;
  virtual void pauseSound(const std::string& name) = 0;
  virtual void resumeSound(const std::string& name) = 0;
  virtual void stopAllSounds(int type = -1) = 0;
  virtual void pauseAllSounds(int type = -1) = 0;
  virtual void resumeAllSounds(int type = -1) = 0;
  virtual void toggleSoundType(int type) = 0;
  // Playing SoundClip channels follow a change only through the MUTE_CHANGED event.
  virtual void muteSoundType(int type, bool muted) = 0;
  virtual bool isSoundTypeMuted(int type) const = 0;
  // As with mute, channels already playing are updated only on VOLUME_CHANGED; later plays read
  // the value directly.
  virtual void setSoundTypeVolume(int type, double volume) = 0;
  // SoundClip passes this to its channels as a volume component apart from the sound's own volume.
  virtual double getSoundTypeVolume(int type) const = 0;
  virtual void addSoundWithoutParams(const SoundPtr& sound, const std::string& name, double length = 0) = 0;
  virtual void loadOtherSounds(std::shared_ptr<assets::BatchResourceLoader> externalBatchLoader = nullptr) = 0;
  virtual void loadSoundsPack(int packNumber,
                              std::shared_ptr<assets::BatchResourceLoader> externalBatchLoader = nullptr) = 0;
};

}  // namespace zandle::core::sounds
