#pragma once

#include "xelor/analytics/sdk/EnumBase.h"

namespace zandle::xelor::analytics::sdk {

// The window state the environment reports. A closed enum: its members are the only ones and are compared by identity.
class WindowState final : public EnumBase {
 public:
  static const WindowState FullScreenLandscape;
  static const WindowState FullScreenPortrait;
  static const WindowState Filled;
  static const WindowState Snapped;
  static const WindowState Window;
  static const WindowState Undefined;

  WindowState(const WindowState&) = delete;
  WindowState& operator=(const WindowState&) = delete;

 private:
  WindowState(const char* text, int number) : EnumBase(text, number) {}
};

inline const WindowState WindowState::FullScreenLandscape{"FullScreenLandscape", 1};
inline const WindowState WindowState::FullScreenPortrait{"FullScreenPortrait", 2};
inline const WindowState WindowState::Filled{"Filled", 3};
inline const WindowState WindowState::Snapped{"Snapped", 4};
inline const WindowState WindowState::Window{"Window", 5};
inline const WindowState WindowState::Undefined{"Undefined", 6};

}  // namespace zandle::xelor::analytics::sdk
