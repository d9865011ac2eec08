#pragma once

namespace zandle::core::sounds {

// Pick orders of a group's members.
class PlayBehavior {
 public:
  static constexpr const char* SHUFFLE = "shuffle";
  static constexpr const char* SEQUENCE = "sequence";
  static constexpr const char* RANDOM = "random";
  static constexpr const char* NONE = "none";
};

}  // namespace zandle::core::sounds
