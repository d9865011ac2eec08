#pragma once

#include "xelor/analytics/sdk/EnumBase.h"

namespace zandle::xelor::analytics::sdk {

// The player's gender as the "UserGender" event reports it. A closed enum: its members are the only ones and are
// compared by identity.
class Gender final : public EnumBase {
 public:
  static const Gender Male;
  static const Gender Female;

  Gender(const Gender&) = delete;
  Gender& operator=(const Gender&) = delete;

 private:
  Gender(const char* text, int number) : EnumBase(text, number) {}
};

inline const Gender Gender::Male{"Male", 0};
inline const Gender Gender::Female{"Female", 0};

}  // namespace zandle::xelor::analytics::sdk
