/*
 * Sets the contract between the sound manager and one loaded sound: play starts a channel, the
 * remaining controls act on the channels still playing, and the params hold the sound's settings.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/sounds/ISoundClipChannel.h"
#include "core/sounds/SoundClipParams.h"
#include "platform/EventDispatcher.h"

namespace zandle::core::sounds {

// One decoded sound with its configuration and its playing channels.
class ISoundClip : public platform::EventDispatcher {
 public:
  // The defaults ask for the sound's own settings: in SoundClip a volume of 0 or less and a pan of
  // 0 fall back to the params. The result can be null when the clip cannot play.
  virtual ISoundClipChannelPtr play(double volume = -1, double numLoops = -2, double startPosition = 0,
                                    SoundRoutine onComplete = {}, SoundRoutine onLoop = {}, double pan = 0) = 0;
  virtual void stop(bool immediately = false) = 0;
  virtual void pause() = 0;
  virtual void resume(bool forcePlay = false) = 0;
  virtual void mute(bool muted) = 0;
  virtual void destroy() = 0;
  virtual void volume(double value) = 0;
  virtual double volume() const = 0;
  virtual std::optional<std::string> name() const = 0;
  virtual int numChannels() const = 0;
  // A reference to the live list: removing a channel changes it, so copy it before a loop that may
  // stop channels.
  virtual const std::vector<ISoundClipChannelPtr>& channels() const = 0;
  virtual void removeChannel(const ISoundClipChannelPtr& channel, bool immediately = false) = 0;
  virtual int type() const = 0;
  virtual SoundClipParamsPtr params() const = 0;
  virtual void params(SoundClipParamsPtr value) = 0;
};

using ISoundClipPtr = std::shared_ptr<ISoundClip>;

}  // namespace zandle::core::sounds
