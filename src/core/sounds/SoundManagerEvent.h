/*
 * Names the events sent about sound loading and start-up, as strings that listeners match on.
 */
#pragma once

#include <any>
#include <string>

#include "platform/Event.h"

namespace zandle::core::sounds {

// The sound manager's events; they carry their type only.
class SoundManagerEvent : public platform::Event {
 public:
  static constexpr const char* LOADING_PROGRESS = "soundmanagerevent.loading_progress";
  static constexpr const char* INITIALIZED = "soundmanagerevent.initialized";
  static constexpr const char* SOUNDS_PACK_LOADED = "soundPackLoaded";
  static constexpr const char* OTHER_SOUND_LOADED = "otherSoundLoaded";

  // The unnamed third argument is accepted and dropped, so a payload passed here reaches no
  // listener.
  explicit SoundManagerEvent(std::string type, bool bubbles = false, std::any = {}) : Event(std::move(type), bubbles) {}
};

}  // namespace zandle::core::sounds
