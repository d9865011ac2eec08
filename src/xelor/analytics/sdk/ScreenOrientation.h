#pragma once

#include "xelor/analytics/sdk/EnumBase.h"

namespace zandle::xelor::analytics::sdk {

// The screen orientation the environment reports (numbered 0 to 4 in order; nothing reads the numbers). A closed
// enum: its members are the only ones and are compared by identity.
class ScreenOrientation final : public EnumBase {
 public:
  static const ScreenOrientation None;
  static const ScreenOrientation Landscape;
  static const ScreenOrientation Portrait;
  static const ScreenOrientation LandscapeFlipped;
  static const ScreenOrientation PortraitFlipped;

  ScreenOrientation(const ScreenOrientation&) = delete;
  ScreenOrientation& operator=(const ScreenOrientation&) = delete;

 private:
  ScreenOrientation(const char* text, int number) : EnumBase(text, number) {}
};

inline const ScreenOrientation ScreenOrientation::None{"None", 0};
inline const ScreenOrientation ScreenOrientation::Landscape{"Landscape", 1};
inline const ScreenOrientation ScreenOrientation::Portrait{"Portrait", 2};
inline const ScreenOrientation ScreenOrientation::LandscapeFlipped{"LandscapeFlipped", 3};
inline const ScreenOrientation ScreenOrientation::PortraitFlipped{"PortraitFlipped", 4};

}  // namespace zandle::xelor::analytics::sdk
