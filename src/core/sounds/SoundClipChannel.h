/*
 * Declares the state and controls of a single sounding instance. The audible level is the product
 * of a type volume and a sound volume, silenced by any of three mute flags. The current pass lives
 * in _channel, with a tween target and timers that are replaced along with it. A finished instance
 * stays finished, which callers can see through finished().
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/sounds/ChannelVolumeTarget.h"
#include "core/sounds/ISoundClipChannel.h"
#include "core/sounds/SoundServices.h"
#include "display/Tweener.h"
#include "platform/audio/PcmSound.h"

namespace zandle::core::sounds {

class SoundClip;

// One playing instance of a clip: its passes (each a fresh runtime pass from the kept position), its
// loops, fades, overlapping spawns, pause and the end it reports once.
class SoundClipChannel : public ISoundClipChannel {
 public:
  // Instances are made here because the constructor is private: self() relies on shared_from_this,
  // which needs a shared owner.
  static std::shared_ptr<SoundClipChannel> create(platform::audio::PcmSoundPtr sound,
                                                  const std::shared_ptr<SoundClip>& clip, int type, double numLoops,
                                                  double startPosition, SoundRoutine onComplete, SoundRoutine onLoop,
                                                  SoundServicesPtr services);
  ~SoundClipChannel() override;

  void play(double volume = -1, double position = 0, double pan = 0) override;
  void stop(bool immediately = false) override;
  void pause() override;
  void mute(bool muted = true) override;
  void resume(bool forcePlay = true) override;
  void volume(double value) override;
  // The sound's own part, without type volume or mutes; effectiveVolume combines them.
  double volume() const override { return _soundVolume; }
  bool muted() const override { return _channelMuted; }
  void onLoopComplete(SoundRoutine routine) override { _onLoop = std::move(routine); }
  void onComplete(SoundRoutine routine) override { _onComplete = std::move(routine); }
  void numLoops(double value) override;
  int numLoops() const override { return _loopCounter; }
  // Null before the first pass, while paused and after the end.
  std::shared_ptr<platform::audio::MixerChannel> channel() const override { return _channel; }
  double currentPosition() const override;
  bool finished() const override { return _removed; }

  void setVolumeComponents(double typeVolume = -1, double soundVolume = -1);
  void setMuteComponents(bool typeMuted, bool soundMuted, bool channelMuted);
  void fadeInTime(double seconds);
  // The final fade is booked when a pass begins, so a later change does not move its start.
  void fadeOutTime(double seconds) { _fadeOutTime = seconds; }
  void spawnIntensity(double seconds) { _spawnIntensity = seconds; }
  double pan() const { return _pan; }
  const SoundRoutine& onCompleteFunc() const { return _onComplete; }
  const SoundRoutine& onLoopFunc() const { return _onLoop; }
  double effectiveVolume() const;
  bool paused() const { return _paused; }
  bool stopFading() const { return _stopFading; }

 private:
  SoundClipChannel(platform::audio::PcmSoundPtr sound, const std::shared_ptr<SoundClip>& clip, int type,
                   double numLoops, double startPosition, SoundRoutine onComplete, SoundRoutine onLoop,
                   SoundServicesPtr services);
  std::shared_ptr<SoundClipChannel> self();
  std::weak_ptr<SoundClipChannel> weakSelf();
  int loopRule(double value) const;
  double clipLength() const;
  std::string clipName() const;
  void applyVolume();
  void createNewChannel();
  void stopRuntimeChannel();
  void onSoundComplete();
  void startFadeOut();
  void spawn();
  void runComplete();
  void destroy();

  platform::audio::PcmSoundPtr _sound;
  std::shared_ptr<platform::audio::MixerChannel> _channel;
  int _type;
  bool _typeMuted = false, _soundMuted = false, _channelMuted = false;
  double _typeVolume = 1, _soundVolume = 1, _finalVolume = 1;
  // Repeats left after the current pass; -1 never runs out.
  int _loopCounter = 0;
  // In milliseconds: where the next pass starts, and the reported position while _channel is null.
  double _position = 0;
  SoundRoutine _onLoop, _onComplete;
  bool _paused = false;
  bool _removed = false;
  // Weak, so a channel does not keep its clip alive.
  std::weak_ptr<SoundClip> _soundClip;
  double _pan = 0;
  double _fadeInTime = 0, _fadeOutTime = 0;
  double _spawnIntensity = 0;

  SoundServicesPtr services_;
  // Belongs to one pass; its tweens are killed by its address.
  std::shared_ptr<ChannelVolumeTarget> tweenTarget_;
  std::optional<display::Tweener::CallId> fadeOutCall_, spawnCall_, endCall_, stopFadeCall_;
  double length_ = 0;  // the clip's length, kept for when the clip has let the channel go
  std::string name_;
  // Stays true after the first pass, so resume with forcePlay does not restart a running channel.
  bool started_ = false;
  bool _stopFading = false;  // finishing by the stop fade: no new pass starts
  bool completed_ = false;   // the completion routine has run
};

}  // namespace zandle::core::sounds
