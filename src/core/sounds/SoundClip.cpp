/*
 * Plays one decoded sound on any number of channels and keeps their volume and mute state in step
 * with the sound manager. A play mixes the call's arguments with the record's settings, registers
 * a new channel and starts it; the channel leaves the list when it completes or is stopped.
 * Manager events and the clip's own setters are passed on to each listed channel. Loops over the
 * channels run on copies, because a channel's callbacks can change the list.
 */
#include "core/sounds/SoundClip.h"

#include <algorithm>

#include "core/common/Logger.h"
#include "core/sounds/ISoundManager.h"
#include "core/sounds/SoundClipChannel.h"
#include "core/sounds/SoundClipEvent.h"
#include "core/sounds/SoundDefines.h"

namespace zandle::core::sounds {

std::shared_ptr<SoundClip> SoundClip::create(platform::audio::PcmSoundPtr sound, SoundClipParamsPtr params,
                                             const std::shared_ptr<ISoundManager>& manager, SoundServicesPtr services) {
  // The subscriptions need a weak pointer to the clip, which exists only once a shared pointer
  // owns it, so they cannot be made in the constructor.
  std::shared_ptr<SoundClip> clip(new SoundClip(std::move(sound), std::move(params), manager, std::move(services)));
  if (manager) {
    clip->subscriptions_.listenTo(manager, SoundClipEvent::VOLUME_CHANGED, std::weak_ptr<SoundClip>(clip),
                                  &SoundClip::onVolumeChanged);
    clip->subscriptions_.listenTo(manager, SoundClipEvent::MUTE_CHANGED, std::weak_ptr<SoundClip>(clip),
                                  &SoundClip::onMuteChanged);
  }
  return clip;
}

SoundClip::SoundClip(platform::audio::PcmSoundPtr sound, SoundClipParamsPtr params,
                     const std::shared_ptr<ISoundManager>& manager, SoundServicesPtr services)
    : _manager(manager), _sound(std::move(sound)), _params(std::move(params)), services_(std::move(services)) {
  if (_sound) length(_sound->lengthMs());
}

std::shared_ptr<SoundClip> SoundClip::self() { return std::static_pointer_cast<SoundClip>(shared_from_this()); }

double SoundClip::typeVolume() const {
  const auto manager = _manager.lock();
  // A clip without a manager, or one that has outlived it, plays at full type volume.
  return manager ? manager->getSoundTypeVolume(type()) : 1.0;
}

bool SoundClip::typeMuted() const {
  const auto manager = _manager.lock();
  return manager ? manager->isSoundTypeMuted(type()) : false;
}

// Picks a value within spread of base, cut to the range from 0 to upperLimit. Base 0.8 with spread
// 0.3 and limit 1 gives 0.5 to 1; a fraction of 0.4 then yields 0.7.
double SoundClip::randomise(double base, double spread, double upperLimit) const {
  if (spread == 0) return base;
  const double lower = std::max(0.0, base - spread);
  const double upper = std::min(upperLimit, base + spread);
  double fraction = services_->random->nextFraction();
  // A second draw above 0.9 takes the upper end outright, so that value comes up far more often
  // than its neighbours.
  if (services_->random->nextFraction() > 0.9) fraction = 1;
  return lower + fraction * (upper - lower);
}

ISoundClipChannelPtr SoundClip::play(double volume, double numLoops, double startPosition, SoundRoutine onComplete,
                                     SoundRoutine onLoop, double pan) {
  if (destroyed_ || !_sound || !_params) return nullptr;
  // Keeps the clip alive to the end of this call, even if a callback drops the last outside
  // reference.
  const auto keep = self();
  const double factor = typeVolume();
  const bool muted = typeMuted();
  double loops = numLoops;
  if (numLoops == SoundDefines::DEFAULT_LOOPS) {
    // The record counts passes, the channel counts repeats after the first: 3 in the record
    // becomes 2. Music gets -1 instead, whatever its record says.
    loops = type() == SoundDefines::TYPE_MUSIC ? -1.0 : static_cast<double>(_params->loops()) - 1.0;
  }
  auto channel = SoundClipChannel::create(_sound, keep, type(), loops, startPosition, std::move(onComplete),
                                          std::move(onLoop), services_);
  // Listed and listened to before it starts, so a channel that completes during play is still
  // removed.
  addChannel(channel);
  double playVolume = volume > 0 ? volume : _params->volume();
  playVolume = randomise(playVolume, _params->volumeRand(), 1.0);
  // The limit is the clip's length in seconds, converted from milliseconds.
  channel->spawnIntensity(randomise(_params->spawnIntensity(), _params->spawnIntensityRand(), _length / 1000.0));
  channel->setVolumeComponents(factor, playVolume);
  channel->setMuteComponents(muted, _muted, false);
  const double playPan = pan != 0 ? pan : _params->pan();
  channel->fadeOutTime(_params->fadeOut());
  channel->play(playVolume, startPosition, playPan);
  // A channel can finish within play itself; only one still running gets a fade-in.
  if (!channel->finished()) channel->fadeInTime(_params->fadeIn());
  return channel;
}

void SoundClip::addChannel(const std::shared_ptr<SoundClipChannel>& channel) {
  std::weak_ptr<SoundClipChannel> weakChannel = channel;
  subscriptions_.listenTo(channel, SoundClipEvent::COMPLETE, std::weak_ptr<SoundClip>(self()),
                          [weakChannel](SoundClip& clip) {
                            // The weak capture keeps the handler from holding the channel alive
                            // through its own subscription.
                            if (const auto finished = weakChannel.lock()) clip.removeChannel(finished);
                          });
  _channels.push_back(channel);
}

void SoundClip::removeChannel(const ISoundClipChannelPtr& channel, bool immediately) {
  const auto found = std::find(_channels.begin(), _channels.end(), channel);
  if (found == _channels.end()) {
    Logger::trace("sound Cannot remove channel from sound " + name().value_or("") + ". Channel not found.");
    return;
  }
  // Unsubscribed and unlisted before the stop, so a completion event sent by stop does not lead
  // back here.
  subscriptions_.stopListeningTo(channel);
  _channels.erase(found);
  channel->stop(immediately);
}

void SoundClip::stop(bool immediately) {
  const auto channels = _channels;
  for (const auto& channel : channels) removeChannel(channel, immediately);
}

void SoundClip::pause() {
  const auto channels = _channels;
  for (const auto& channel : channels) channel->pause();
}

void SoundClip::resume(bool forcePlay) {
  const auto channels = _channels;
  for (const auto& channel : channels) channel->resume(forcePlay);
}

void SoundClip::mute(bool muted) {
  _muted = muted;
  onMuteChanged();
}

void SoundClip::onVolumeChanged() {
  const double factor = typeVolume();
  const auto channels = _channels;
  for (const auto& channel : channels)
    std::static_pointer_cast<SoundClipChannel>(channel)->setVolumeComponents(factor, -1);
}

void SoundClip::onMuteChanged() {
  const bool muted = typeMuted();
  const auto channels = _channels;
  for (const auto& channel : channels) {
    // The channel's own mute is handed back unchanged, so unmuting the type or the clip does not
    // unmute a channel muted by itself.
    std::static_pointer_cast<SoundClipChannel>(channel)->setMuteComponents(muted, _muted, channel->muted());
  }
}

void SoundClip::volume(double value) {
  if (!_params) return;
  // Written to the record first, so later plays start from this volume too.
  _params->volume(value);
  const auto channels = _channels;
  for (const auto& channel : channels)
    std::static_pointer_cast<SoundClipChannel>(channel)->setVolumeComponents(-1, value);
}

void SoundClip::loopSoundHandler(const std::shared_ptr<SoundClipChannel>& channel) {
  // Zero means no repeats are left and a negative count does not count down, so neither spawns a
  // pass.
  if (destroyed_ || channel->numLoops() <= 0) return;
  const int lowered = channel->numLoops() - 1;
  channel->numLoops(lowered);
  // The new channel carries the lowered count: starting from 2, the spawned passes get 1 and then
  // 0, three passes in all when each calls this once.
  play(-1, lowered, 0, channel->onCompleteFunc(), channel->onLoopFunc(), channel->pan());
}

void SoundClip::destroy() {
  if (destroyed_) return;
  stop();
  destroyed_ = true;
  subscriptions_.clear();
  // The record is kept, so name, type and volume still answer after destroy, while play returns
  // null.
  _sound.reset();
  _manager.reset();
}

}  // namespace zandle::core::sounds
