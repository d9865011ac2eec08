#pragma once

namespace zandle::app {

// The application's version. Nothing reads it: the analytics start record writes its own copy of the text.
struct Version {
  static constexpr int version = 1;
  static constexpr int major = 0;
  static constexpr int minor = 0;
  static constexpr int rev = 0;
  static constexpr const char* FULL = "v 1.0.0.0";
};

}  // namespace zandle::app
