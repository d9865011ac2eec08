#pragma once

#include <functional>
#include <memory>

#include "platform/EventDispatcher.h"
#include "platform/audio/MixerChannel.h"

namespace zandle::core::sounds {

using SoundRoutine = std::function<void()>;

// One playing instance of a clip. Sends "sce.complete" once, when it finishes.
class ISoundClipChannel : public platform::EventDispatcher {
 public:
  virtual void play(double volume = -1, double position = 0, double pan = 0) = 0;
  virtual void stop(bool immediately = false) = 0;
  virtual void pause() = 0;
  virtual void mute(bool muted = true) = 0;
  virtual void resume(bool forcePlay = true) = 0;
  virtual void volume(double value) = 0;
  // The channel's own volume component.
  virtual double volume() const = 0;
  virtual bool muted() const = 0;
  virtual void onLoopComplete(SoundRoutine routine) = 0;
  virtual void onComplete(SoundRoutine routine) = 0;
  virtual void numLoops(double value) = 0;
  virtual int numLoops() const = 0;
  // The runtime channel of the pass sounding now, or null.
  virtual std::shared_ptr<platform::audio::MixerChannel> channel() const = 0;
  // Where the channel stands in its sound: the sounding pass's position, or the kept one while paused.
  virtual double currentPosition() const = 0;
  virtual bool finished() const = 0;
};

using ISoundClipChannelPtr = std::shared_ptr<ISoundClipChannel>;

}  // namespace zandle::core::sounds
