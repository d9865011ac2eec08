#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/audio/PcmSound.h"

namespace zandle::platform {
class DeferredQueue;
}

namespace zandle::platform::audio {

class MixerChannel;

// What the last mixed block held, readable from the main thread.
struct MixerMeter {
  float peak = 0;                 // largest absolute sample of the last block, after clamping
  std::uint64_t framesMixed = 0;  // every frame mixed since the mixer was made
};

// Our own mixer: stereo float at 44 100 Hz from a fixed set of voices. A voice plays one shared sound
// from a frame cursor with a volume and a balance pan. `mix` runs on whatever thread the device mixes
// on; it never calls game code and never allocates or frees sound data: the buffers of ended voices are
// released, and their end reported, on the main thread through the deferred queue.
class Mixer : public std::enable_shared_from_this<Mixer> {
 public:
  static constexpr int RATE = 44100;
  static constexpr int CHANNELS = 2;
  static constexpr int DEFAULT_VOICES = 64;

  static std::shared_ptr<Mixer> create(DeferredQueue& mainThread, int voices = DEFAULT_VOICES);
  ~Mixer();
  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;

  // Starts a pass of `sound` at `startMs`; nothing when every voice is busy (no voice is stolen). A
  // start at or past the end ends the pass at once (its end comes on a later turn).
  std::shared_ptr<MixerChannel> play(const PcmSoundPtr& sound, double startMs, double volume, double pan);

  // Mixes `frames` stereo frames into `out` (interleaved), summing the voices and clamping to -1..1.
  void mix(float* out, std::size_t frames);

  MixerMeter meter() const;
  int voices() const { return static_cast<int>(voices_.size()); }
  int busyVoices() const;

 private:
  friend class MixerChannel;
  Mixer(DeferredQueue& mainThread, int voices);

  struct Voice {
    PcmSoundPtr sound;  // set and cleared on the main thread, under the lock
    std::int64_t cursor = 0;
    float volume = 1;
    float pan = 0;
    bool active = false;
    bool ended = false;
    std::uint64_t id = 0;
  };
  // Main-thread bookkeeping of each voice.
  struct Owner {
    std::weak_ptr<MixerChannel> channel;
  };

  void collectEnded();
  void requestCollect(bool fromAudioThread);
  // Under the lock: the voice of `id` at `slot`, or null once it has gone.
  Voice* voiceOf(std::size_t slot, std::uint64_t id);

  DeferredQueue& mainThread_;
  mutable std::mutex lock_;
  std::vector<Voice> voices_;
  std::vector<Owner> owners_;
  std::uint64_t nextId_ = 1;
  std::atomic<bool> collectPosted_{false};
  std::atomic<float> peak_{0};
  std::atomic<std::uint64_t> framesMixed_{0};
};

}  // namespace zandle::platform::audio
