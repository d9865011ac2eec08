#pragma once

namespace zandle::core::sounds {

// What a play at the playback limit does.
class PlaybacksBehavior {
 public:
  static constexpr const char* STEAL_OLDEST = "StealOldest";
  static constexpr const char* STEAL_NEWEST = "StealNewest";
  static constexpr const char* STEAL_QUIETEST = "StealQuietest";
  static constexpr const char* NONE = "None";
};

}  // namespace zandle::core::sounds
