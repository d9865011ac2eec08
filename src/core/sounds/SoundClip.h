/*
 * Declares the clip that ties a decoded sound, its settings record and its playing channels
 * together. Clips are made through create, which also subscribes them to the manager, and they end
 * with destroy, after which play gives null. The clip owns its channels while they are listed but
 * holds the manager weakly, so it never prolongs the manager's life.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/eventbus/Subscriptions.h"
#include "core/sounds/ISoundClip.h"
#include "core/sounds/SoundServices.h"
#include "platform/audio/PcmSound.h"

namespace zandle::core::sounds {

class ISoundManager;
class SoundClipChannel;

// One decoded sound with its record and its live channels, in start order.
class SoundClip : public ISoundClip {
 public:
  static std::shared_ptr<SoundClip> create(platform::audio::PcmSoundPtr sound, SoundClipParamsPtr params,
                                           const std::shared_ptr<ISoundManager>& manager, SoundServicesPtr services);

  ISoundClipChannelPtr play(double volume = -1, double numLoops = -2, double startPosition = 0,
                            SoundRoutine onComplete = {}, SoundRoutine onLoop = {}, double pan = 0) override;
  void stop(bool immediately = false) override;
  void pause() override;
  void resume(bool forcePlay = false) override;
  void mute(bool muted) override;
  void destroy() override;
  void volume(double value) override;
  // Without a record the getters fall back to 0 or no name.
  double volume() const override { return _params ? _params->volume() : 0; }
  std::optional<std::string> name() const override { return _params ? _params->name() : std::nullopt; }
  int numChannels() const override { return static_cast<int>(_channels.size()); }
  const std::vector<ISoundClipChannelPtr>& channels() const override { return _channels; }
  void removeChannel(const ISoundClipChannelPtr& channel, bool immediately = false) override;
  int type() const override { return _params ? _params->type() : 0; }
  SoundClipParamsPtr params() const override { return _params; }
  // Swaps the record only: channels already playing keep the values they started with until a
  // later update.
  void params(SoundClipParamsPtr value) override { _params = std::move(value); }

  double length() const { return _length; }
  // Zero and negative lengths are ignored, so the last valid one stays.
  void length(double value) {
    if (value > 0) _length = value;
  }
  const platform::audio::PcmSoundPtr& sound() const { return _sound; }
  bool destroyed() const { return destroyed_; }

  // The spawn of an overlapping pass.
  void loopSoundHandler(const std::shared_ptr<SoundClipChannel>& channel);

 private:
  // Private because a clip must be owned by a shared pointer: self relies on it.
  SoundClip(platform::audio::PcmSoundPtr sound, SoundClipParamsPtr params,
            const std::shared_ptr<ISoundManager>& manager, SoundServicesPtr services);
  std::shared_ptr<SoundClip> self();
  void addChannel(const std::shared_ptr<SoundClipChannel>& channel);
  double typeVolume() const;
  bool typeMuted() const;
  double randomise(double base, double spread, double upperLimit) const;
  void onVolumeChanged();
  void onMuteChanged();

  std::weak_ptr<ISoundManager> _manager;
  platform::audio::PcmSoundPtr _sound;
  SoundClipParamsPtr _params;
  // SoundClip.cpp casts these back to SoundClipChannel without a check, so no other implementation
  // may be added.
  std::vector<ISoundClipChannelPtr> _channels;
  // The clip's own mute, kept apart from the type's and each channel's; channels started later
  // receive it too.
  bool _muted = false;
  // In milliseconds; stays 0 until a positive length is known.
  double _length = 0;
  SoundServicesPtr services_;
  eventbus::Subscriptions subscriptions_;
  bool destroyed_ = false;
};

}  // namespace zandle::core::sounds
