/*
 * Names the status events of an advert once, so senders and listeners share the same event types.
 * The codes are C strings, so compare them as text, not by address.
 */
#pragma once

#include <array>

namespace zandle::platform::ads {

// The status codes an advert reports; each is the type of the status event it sends.
struct AdStatus {
  static constexpr const char* CLICK = "click";
  static constexpr const char* FAILED = "failed";
  static constexpr const char* HIDE = "hide";
  static constexpr const char* SHOW = "show";
  static constexpr const char* FETCH_FAILED = "fetch_failed";
  static constexpr const char* AVAILABLE = "available";
  static constexpr const char* INCENTIVE_COMPLETED = "incentive_completed";
  static constexpr const char* INCENTIVE_INCOMPLETE = "incentive_incomplete";
  static constexpr const char* AUDIO_FINISHED = "audio_finished";
  static constexpr const char* AUDIO_STARTED = "audio_started";
  static constexpr const char* ERROR = "error";
  static constexpr const char* LOADED = "loaded";

  // Lists each code above for code that must cover them all. A new code needs an entry and a
  // larger size: an extra entry alone won't compile, and a larger size alone leaves a null pointer
  // at the end.
  static constexpr std::array<const char*, 12> ALL = {
      CLICK,          FAILED,        HIDE,  SHOW,  FETCH_FAILED, AVAILABLE, INCENTIVE_COMPLETED, INCENTIVE_INCOMPLETE,
      AUDIO_FINISHED, AUDIO_STARTED, ERROR, LOADED};
};

}  // namespace zandle::platform::ads
