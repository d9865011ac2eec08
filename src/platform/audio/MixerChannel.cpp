/*
 * A main-thread handle to one voice slot of the mixer. Calls that reach the voice lock the weak
 * pointer, take the mixer's lock, and then look the voice up by slot and id; when any step finds
 * nothing, the mixer is left alone. Whichever of `stop` and `ended` comes first sets `finished_`,
 * and from then on the position comes from `finalCursor_`.
 */
#include "platform/audio/MixerChannel.h"

#include <mutex>

#include "platform/audio/Mixer.h"

namespace zandle::platform::audio {

MixerChannel::MixerChannel(std::weak_ptr<Mixer> mixer, std::size_t slot, std::uint64_t id, double volume, double pan,
                           int rate)
    : mixer_(std::move(mixer)), slot_(slot), id_(id), volume_(volume), pan_(pan), rate_(rate) {}

void MixerChannel::setVolume(double volume) {
  volume_ = volume;
  if (finished_) return;
  if (const auto mixer = mixer_.lock()) {
    std::lock_guard guard(mixer->lock_);
    if (auto* voice = mixer->voiceOf(slot_, id_)) voice->volume = static_cast<float>(volume);
  }
}

void MixerChannel::setPan(double pan) {
  pan_ = pan;
  if (finished_) return;
  if (const auto mixer = mixer_.lock()) {
    std::lock_guard guard(mixer->lock_);
    if (auto* voice = mixer->voiceOf(slot_, id_)) voice->pan = static_cast<float>(pan);
  }
}

double MixerChannel::positionMs() const {
  std::int64_t cursor = finalCursor_;
  if (!finished_) {
    if (const auto mixer = mixer_.lock()) {
      std::lock_guard guard(mixer->lock_);
      if (auto* voice = mixer->voiceOf(slot_, id_)) cursor = voice->cursor;
    }
  }
  // Frames to milliseconds: a cursor of 22050 at a rate of 44100 gives 500.0.
  return static_cast<double>(cursor) * 1000.0 / rate_;
}

void MixerChannel::stop() {
  if (finished_) return;
  finished_ = true;
  // Declared outside the locked block so that, if this is the sound's last reference, its samples
  // are freed after the mixer's lock is released.
  PcmSoundPtr released;
  if (const auto mixer = mixer_.lock()) {
    std::lock_guard guard(mixer->lock_);
    if (auto* voice = mixer->voiceOf(slot_, id_)) {
      finalCursor_ = voice->cursor;
      released = std::move(voice->sound);
      *voice = Mixer::Voice{};
      mixer->owners_[slot_] = Mixer::Owner{};
    }
  }
  onEnd_ = nullptr;
}

void MixerChannel::ended(std::int64_t cursor) {
  if (finished_) return;
  finished_ = true;
  finalCursor_ = cursor;
  // Moved to a local first, so the callback may replace `onEnd_` or drop this channel: no member
  // is read after the call.
  auto onEnd = std::move(onEnd_);
  onEnd_ = nullptr;
  if (onEnd) onEnd();
}

}  // namespace zandle::platform::audio
