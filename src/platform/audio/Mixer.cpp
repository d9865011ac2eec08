/*
 * Mixes a fixed set of voices into clamped stereo. `play` fills a free voice on the main thread,
 * `mix` moves its cursor and marks it ended, and `collectEnded`, posted to the main thread, frees
 * the slot and tells the channel. `lock_` guards the voices; the meter values are atomic, so
 * reading them doesn't wait for a mix.
 */
#include "platform/audio/Mixer.h"

#include <algorithm>
#include <cmath>

#include "platform/DeferredQueue.h"
#include "platform/audio/MixerChannel.h"

namespace zandle::platform::audio {

std::shared_ptr<Mixer> Mixer::create(DeferredQueue& mainThread, int voices) {
  return std::shared_ptr<Mixer>(new Mixer(mainThread, voices));
}

Mixer::Mixer(DeferredQueue& mainThread, int voices)
    : mainThread_(mainThread),
      voices_(static_cast<std::size_t>(std::max(voices, 0))),
      owners_(static_cast<std::size_t>(std::max(voices, 0))) {}

Mixer::~Mixer() = default;

std::shared_ptr<MixerChannel> Mixer::play(const PcmSoundPtr& sound, double startMs, double volume, double pan) {
  if (!sound) return nullptr;
  std::int64_t start = 0;
  // Not-a-number, infinite and negative starts all mean the beginning; 1500 ms is frame 66150.
  if (std::isfinite(startMs) && startMs > 0) start = static_cast<std::int64_t>(std::llround(startMs * RATE / 1000.0));
  std::shared_ptr<MixerChannel> channel;
  bool endsAtOnce = false;
  {
    std::lock_guard guard(lock_);
    auto free = std::find_if(voices_.begin(), voices_.end(), [](const Voice& v) { return !v.active; });
    if (free == voices_.end()) return nullptr;
    const auto slot = static_cast<std::size_t>(free - voices_.begin());
    Voice& voice = *free;
    voice.sound = sound;
    voice.cursor = std::min(start, sound->frames());
    voice.volume = static_cast<float>(volume);
    voice.pan = static_cast<float>(pan);
    voice.active = true;
    voice.ended = voice.cursor >= sound->frames();
    // Slots are reused but ids are not, so a channel from an earlier pass can't reach the new
    // sound in its slot.
    voice.id = nextId_++;
    endsAtOnce = voice.ended;
    channel = std::make_shared<MixerChannel>(weak_from_this(), slot, voice.id, volume, pan, RATE);
    owners_[slot].channel = channel;
  }
  // The end goes through the queue, so the caller has its channel before it hears of it.
  if (endsAtOnce) requestCollect(false);
  return channel;
}

void Mixer::mix(float* out, std::size_t frames) {
  std::fill(out, out + frames * CHANNELS, 0.0f);
  bool anyEnded = false;
  {
    std::lock_guard guard(lock_);
    for (Voice& voice : voices_) {
      if (!voice.active || voice.ended) continue;
      const PcmSound& sound = *voice.sound;
      const std::int64_t remaining = sound.frames() - voice.cursor;
      const auto count = static_cast<std::size_t>(std::min<std::int64_t>(remaining, static_cast<std::int64_t>(frames)));
      // Panning only turns down the far side: at pan 0.5 and volume 1, left is 0.5 and right stays
      // 1. In the centre both are at full volume.
      const float left = voice.volume * std::min(1.0f, 1.0f - voice.pan);
      const float right = voice.volume * std::min(1.0f, 1.0f + voice.pan);
      const float* source = sound.samples().data() + voice.cursor * sound.channels();
      if (sound.channels() == 1) {
        for (std::size_t i = 0; i < count; ++i) {
          out[2 * i] += source[i] * left;
          out[2 * i + 1] += source[i] * right;
        }
      } else {
        for (std::size_t i = 0; i < count; ++i) {
          out[2 * i] += source[2 * i] * left;
          out[2 * i + 1] += source[2 * i + 1] * right;
        }
      }
      voice.cursor += static_cast<std::int64_t>(count);
      // Only marked here: the slot stays taken and the sound held until the main thread collects
      // them.
      if (voice.cursor >= sound.frames()) {
        voice.ended = true;
        anyEnded = true;
      }
    }
  }
  float peak = 0;
  for (std::size_t i = 0; i < frames * CHANNELS; ++i) {
    const float clamped = std::clamp(out[i], -1.0f, 1.0f);
    out[i] = clamped;
    peak = std::max(peak, std::fabs(clamped));
  }
  peak_.store(peak);
  framesMixed_.fetch_add(frames);
  if (anyEnded) requestCollect(true);
}

void Mixer::requestCollect(bool fromAudioThread) {
  // One waiting task serves all the voices that end before it runs.
  if (collectPosted_.exchange(true)) return;
  // Held weakly, so a task still queued doesn't keep the mixer alive.
  std::weak_ptr<Mixer> self = weak_from_this();
  auto task = [self] {
    if (const auto mixer = self.lock()) mixer->collectEnded();
  };
  if (fromAudioThread) {
    mainThread_.postFromAnyThread(std::move(task));
  } else {
    mainThread_.post(std::move(task));
  }
}

void Mixer::collectEnded() {
  struct Ended {
    std::shared_ptr<MixerChannel> channel;
    std::int64_t cursor;
    PcmSoundPtr sound;
  };
  std::vector<Ended> ended;
  {
    std::lock_guard guard(lock_);
    // Cleared under the lock before the scan: a voice that ends later finds it false and posts a
    // new task. Cleared after the scan, such a voice could be left uncollected.
    collectPosted_.store(false);
    for (std::size_t slot = 0; slot < voices_.size(); ++slot) {
      Voice& voice = voices_[slot];
      if (!voice.active || !voice.ended) continue;
      // Moving the sound out means that clearing the slot can't free a large buffer while the
      // mixing thread waits for the lock.
      ended.push_back({owners_[slot].channel.lock(), voice.cursor, std::move(voice.sound)});
      voice = Voice{};
      owners_[slot] = Owner{};
    }
  }
  // The buffers go here, on the main thread, after the lock; then the owners hear of it.
  for (auto& entry : ended) {
    entry.sound.reset();
    if (entry.channel) entry.channel->ended(entry.cursor);
  }
}

Mixer::Voice* Mixer::voiceOf(std::size_t slot, std::uint64_t id) {
  if (slot >= voices_.size() || !voices_[slot].active || voices_[slot].id != id) return nullptr;
  return &voices_[slot];
}

MixerMeter Mixer::meter() const { return {peak_.load(), framesMixed_.load()}; }

int Mixer::busyVoices() const {
  std::lock_guard guard(lock_);
  // Ended voices count as busy until they are collected, just as `play` sees them.
  return static_cast<int>(std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.active; }));
}

}  // namespace zandle::platform::audio
