/*
 * Plays one instance of a clip as a chain of mixer passes. createNewChannel starts a pass from
 * _position and books its timers; the end of the pass arrives in onSoundComplete, which starts the
 * next pass or leaves through runComplete and destroy. stopRuntimeChannel undoes what
 * createNewChannel set up, for a pause, a restart or the end. Callbacks given to the tweener and
 * the mixer hold weak pointers, so a pending one does not keep the instance alive. Once _removed
 * is set, the instance cannot play again.
 */
#include "core/sounds/SoundClipChannel.h"

#include <algorithm>
#include <cmath>

#include "core/common/Logger.h"
#include "core/sounds/SoundClip.h"
#include "core/sounds/SoundClipEvent.h"
#include "core/sounds/SoundDefines.h"
#include "core/sounds/Utils.h"

namespace zandle::core::sounds {

std::shared_ptr<SoundClipChannel> SoundClipChannel::create(platform::audio::PcmSoundPtr sound,
                                                           const std::shared_ptr<SoundClip>& clip, int type,
                                                           double numLoops, double startPosition,
                                                           SoundRoutine onComplete, SoundRoutine onLoop,
                                                           SoundServicesPtr services) {
  return std::shared_ptr<SoundClipChannel>(new SoundClipChannel(std::move(sound), clip, type, numLoops, startPosition,
                                                                std::move(onComplete), std::move(onLoop),
                                                                std::move(services)));
}

SoundClipChannel::SoundClipChannel(platform::audio::PcmSoundPtr sound, const std::shared_ptr<SoundClip>& clip, int type,
                                   double numLoops, double startPosition, SoundRoutine onComplete, SoundRoutine onLoop,
                                   SoundServicesPtr services)
    : _sound(std::move(sound)),
      _type(type),
      _position(startPosition),
      _onLoop(std::move(onLoop)),
      _onComplete(std::move(onComplete)),
      _soundClip(clip),
      services_(std::move(services)) {
  _loopCounter = loopRule(numLoops);
  if (clip) {
    length_ = clip->length();
    name_ = clip->name().value_or("");
  }
}

SoundClipChannel::~SoundClipChannel() {
  // Nothing of ours may fire after we have gone.
  if (services_ && services_->activeTweener()) {
    if (tweenTarget_) services_->activeTweener()->killTweensOf(tweenTarget_.get());
    for (auto* call : {&fadeOutCall_, &spawnCall_, &endCall_, &stopFadeCall_}) {
      if (*call) services_->activeTweener()->killDelayedCall(**call);
    }
  }
  if (_channel) {
    _channel->setOnEnd(nullptr);
    _channel->stop();
  }
}

std::shared_ptr<SoundClipChannel> SoundClipChannel::self() {
  return std::static_pointer_cast<SoundClipChannel>(shared_from_this());
}

std::weak_ptr<SoundClipChannel> SoundClipChannel::weakSelf() { return self(); }

// Gives the repeats left after the current pass, not the number of passes. DEFAULT_LOOPS becomes
// -1, endless, for music and 0, a single pass, for other types.
int SoundClipChannel::loopRule(double value) const {
  if (value == SoundDefines::DEFAULT_LOOPS) return _type == SoundDefines::TYPE_MUSIC ? -1 : 0;
  return Utils::toInt32(value);
}

double SoundClipChannel::clipLength() const {
  if (const auto clip = _soundClip.lock()) return clip->length();
  return length_;
}

std::string SoundClipChannel::clipName() const {
  if (const auto clip = _soundClip.lock()) return clip->name().value_or("");
  return name_;
}

double SoundClipChannel::effectiveVolume() const {
  return (_typeMuted || _soundMuted || _channelMuted) ? 0.0 : _finalVolume;
}

double SoundClipChannel::currentPosition() const { return _channel ? _channel->positionMs() : _position; }

void SoundClipChannel::numLoops(double value) { _loopCounter = loopRule(value); }

void SoundClipChannel::play(double volume, double position, double pan) {
  if (_removed) return;
  if (volume != -1) _soundVolume = volume;
  _finalVolume = std::clamp(_typeVolume * _soundVolume, 0.0, 1.0);
  _pan = pan;
  _position = position;
  createNewChannel();
}

// Only an endless channel with a fade-out time and a live pass stops gently; otherwise it ends at
// once. Neither way runs the completion routine; listeners get COMPLETE from destroy.
void SoundClipChannel::stop(bool immediately) {
  if (_removed) return;
  if (!immediately && _loopCounter == SoundDefines::INFINITE_LOOPS && _fadeOutTime > 0 && _channel) {
    if (_stopFading) return;
    // The stop fade: no new pass starts from here; the channel finishes when the fade or the pass
    // ends, whichever comes first.
    _stopFading = true;
    auto& tweener = *services_->activeTweener();
    for (auto* call : {&fadeOutCall_, &spawnCall_}) {
      if (*call) tweener.killDelayedCall(**call);
      call->reset();
    }
    tweener.killTweensOf(tweenTarget_.get());
    tweener.to(tweenTarget_, _fadeOutTime, {{"volume", 0}});
    // A timer ends the channel rather than the tween's completion, because a mute may kill the
    // tween in applyVolume and the stop must still happen.
    stopFadeCall_ = tweener.delayedCall(
        _fadeOutTime,
        [weak = weakSelf()] {
          if (const auto channel = weak.lock()) channel->destroy();
        },
        weakSelf());
    return;
  }
  destroy();
}

// Wraps the mixer position into one clip length, so 5500 ms in a 2000 ms clip is kept as 1500. It
// is read before stopRuntimeChannel drops the pass.
void SoundClipChannel::pause() {
  if (!_channel) return;
  _paused = true;
  const double length = clipLength();
  // A sound of no length has only position 0.
  _position = length > 0 ? std::fmod(_channel->positionMs(), length) : 0;
  stopRuntimeChannel();
}

void SoundClipChannel::mute(bool muted) {
  _channelMuted = muted;
  applyVolume();
}

void SoundClipChannel::resume(bool forcePlay) {
  if (_removed || _stopFading) return;
  if (_paused || (forcePlay && !started_)) createNewChannel();
}

// Clamping first keeps out the -1 that setVolumeComponents takes as "leave unchanged": volume(-1)
// gives 0.
void SoundClipChannel::volume(double value) { setVolumeComponents(-1, std::clamp(value, 0.0, 1.0)); }

void SoundClipChannel::setVolumeComponents(double typeVolume, double soundVolume) {
  if (typeVolume != -1) _typeVolume = typeVolume;
  if (soundVolume != -1) _soundVolume = soundVolume;
  _finalVolume = std::clamp(_typeVolume * _soundVolume, 0.0, 1.0);
  applyVolume();
}

void SoundClipChannel::setMuteComponents(bool typeMuted, bool soundMuted, bool channelMuted) {
  _typeMuted = typeMuted;
  _soundMuted = soundMuted;
  _channelMuted = channelMuted;
  applyVolume();
}

// Acts only on a live pass, so the fade needs play to come first. The target is read before the
// volume drops to 0.
void SoundClipChannel::fadeInTime(double seconds) {
  _fadeInTime = seconds;
  if (seconds > 0 && _channel) {
    auto& tweener = *services_->activeTweener();
    tweener.killTweensOf(tweenTarget_.get());
    const double target = effectiveVolume();
    _channel->setVolume(0);
    tweener.to(tweenTarget_, seconds, {{"volume", target}});
  }
}

void SoundClipChannel::applyVolume() {
  if (!_channel) return;
  auto& tweener = *services_->activeTweener();
  if (_stopFading) {
    // The stop fade runs on; only a mute silences it at once (it still finishes on time).
    if (effectiveVolume() == 0) {
      tweener.killTweensOf(tweenTarget_.get());
      _channel->setVolume(0);
    }
    return;
  }
  // A running fade would overwrite the new level, so it is dropped. If it was the final fade-out,
  // the pass then ends through onSoundComplete instead.
  tweener.killTweensOf(tweenTarget_.get());
  _channel->setVolume(effectiveVolume());
  _channel->setPan(_pan);
}

// stopFadeCall_ is not cancelled here, so a channel paused during its stop fade is still destroyed
// on time.
void SoundClipChannel::stopRuntimeChannel() {
  auto& tweener = *services_->activeTweener();
  if (tweenTarget_) tweener.killTweensOf(tweenTarget_.get());
  for (auto* call : {&fadeOutCall_, &spawnCall_, &endCall_}) {
    if (*call) tweener.killDelayedCall(**call);
    call->reset();
  }
  if (_channel) {
    // The end handler goes before stop, so stopping cannot be taken for a natural end.
    _channel->setOnEnd(nullptr);
    _channel->stop();
    _channel.reset();
  }
  tweenTarget_.reset();
}

// Replaces any current pass with one from _position. If the mixer gives no channel, the instance
// is destroyed without its completion routine.
void SoundClipChannel::createNewChannel() {
  stopRuntimeChannel();
  const double length = clipLength();
  length_ = length;
  if (_position == SoundDefines::RANDOM_POSITION) {
    _position = length > 0 ? services_->random->nextFraction() * length : 0;
  }
  auto runtimeChannel = services_->mixer ? services_->mixer->play(_sound, _position, effectiveVolume(), _pan) : nullptr;
  if (!runtimeChannel) {
    Logger::trace("sound Failed to create channel " + clipName());
    destroy();
    return;
  }
  started_ = true;
  _channel = runtimeChannel;
  tweenTarget_ = std::make_shared<ChannelVolumeTarget>(runtimeChannel);
  auto& tweener = *services_->activeTweener();
  const auto weak = weakSelf();
  // A 3000 ms clip from 0 with an intensity of 0.5 spawns after 2.5 s, half a second before its
  // end. A pass no longer than the intensity spawns at its end. Endless loops, with a counter of
  // -1, book no spawn.
  if (_loopCounter > 0 && _spawnIntensity > 0) {
    double delay = (length - _position) / 1000.0;
    if (delay > _spawnIntensity) delay -= _spawnIntensity;
    spawnCall_ = tweener.delayedCall(
        delay,
        [weak] {
          if (const auto channel = weak.lock()) channel->spawn();
        },
        weak);
  }
  const double timeLeft = (length - _channel->positionMs()) / 1000.0;
  // Only the last pass fades, and only if longer than the fade: with 10 s left and a fade of 2 s
  // it starts after 8 s.
  if (timeLeft > 0 && _fadeOutTime > 0 && timeLeft > _fadeOutTime && _loopCounter == 0) {
    fadeOutCall_ = tweener.delayedCall(
        timeLeft - _fadeOutTime,
        [weak] {
          if (const auto channel = weak.lock()) channel->startFadeOut();
        },
        weak);
  }
  // A sound without a measured length gets its end from a timer over the clip's length instead of
  // from the mixer.
  if (_sound->lengthMs() > 0) {
    _channel->setOnEnd([weak] {
      if (const auto channel = weak.lock()) channel->onSoundComplete();
    });
  } else {
    endCall_ = tweener.delayedCall(
        length / 1000.0,
        [weak] {
          if (const auto channel = weak.lock()) channel->onSoundComplete();
        },
        weak);
  }
  _paused = false;
}

void SoundClipChannel::startFadeOut() {
  fadeOutCall_.reset();
  if (!_channel || _removed) return;
  auto& tweener = *services_->activeTweener();
  tweener.killTweensOf(tweenTarget_.get());
  const auto weak = weakSelf();
  tweener.to(tweenTarget_, _fadeOutTime, {{"volume", 0}}, {.onComplete = [weak] {
               if (const auto channel = weak.lock()) {
                 // runComplete has to come before destroy, since it does nothing once _removed is
                 // set.
                 channel->runComplete();
                 channel->destroy();
               }
             }});
}

// Hands the overlapping repeat to the clip while this channel plays out its own pass. A channel
// its clip no longer lists hands over nothing.
void SoundClipChannel::spawn() {
  spawnCall_.reset();
  if (_removed) return;
  const auto clip = _soundClip.lock();
  if (!clip) return;
  const auto& listed = clip->channels();
  const auto me = self();
  if (std::find(listed.begin(), listed.end(), me) == listed.end()) return;
  clip->loopSoundHandler(me);
}

// keep holds the instance while the routines run. _onLoop is called for the last pass too and may
// stop the channel, hence the second check of _removed.
void SoundClipChannel::onSoundComplete() {
  if (_removed) return;
  const auto keep = self();
  endCall_.reset();
  if (_onLoop) _onLoop();
  if (_removed) return;
  if (_stopFading) {
    destroy();
    return;
  }
  // Music and sounds without spawn intensity repeat here from the top: a counter of 2 falls to 1
  // and then 0, giving two more passes. Other sounds end after this pass.
  if (_type == SoundDefines::TYPE_MUSIC || _spawnIntensity == 0) {
    _position = 0;
    if (_loopCounter > 0 || _loopCounter == SoundDefines::INFINITE_LOOPS) {
      if (_loopCounter > 0) --_loopCounter;
      createNewChannel();
      return;
    }
  }
  runComplete();
  destroy();
}

void SoundClipChannel::runComplete() {
  if (completed_ || _removed) return;
  // Set before the call, so a routine that leads back here does not run twice. Calling a copy lets
  // the routine replace _onComplete while it runs.
  completed_ = true;
  if (const auto routine = _onComplete) routine();
}

// _removed goes up first, so a nested call from a listener returns at once. keep holds the object
// in case a listener drops its last owner during the dispatch.
void SoundClipChannel::destroy() {
  if (_removed) return;
  const auto keep = self();
  _removed = true;
  stopRuntimeChannel();
  if (stopFadeCall_) services_->activeTweener()->killDelayedCall(*stopFadeCall_);
  stopFadeCall_.reset();
  SoundClipEvent event(SoundClipEvent::COMPLETE);
  dispatchEvent(event);
  _soundClip.reset();
}

}  // namespace zandle::core::sounds
