/*
 * Names the sound events and gives them an event class; a channel sends COMPLETE once when it
 * ends.
 */
#pragma once

#include <any>
#include <string>

#include "platform/Event.h"

namespace zandle::core::sounds {

// The clip events; they carry their type only.
class SoundClipEvent : public platform::Event {
 public:
  static constexpr const char* LOADED = "sce.loaded";
  static constexpr const char* VOLUME_CHANGED = "sce.volchanged";
  static constexpr const char* MUTE_CHANGED = "sce.mutechanged";
  static constexpr const char* TYPE_OFF = "sce.typeoff";
  static constexpr const char* TYPE_ON = "sce.typeon";
  static constexpr const char* COMPLETE = "sce.complete";
  static constexpr const char* LOOP = "sce.loop";

  // The unnamed third argument is accepted and dropped, so a payload passed here reaches no
  // listener.
  explicit SoundClipEvent(std::string type, bool bubbles = false, std::any = {}) : Event(std::move(type), bubbles) {}
};

}  // namespace zandle::core::sounds
