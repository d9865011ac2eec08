#pragma once

#include "xelor/analytics/sdk/EnumBase.h"

namespace zandle::xelor::analytics::sdk {

// How invalid messages are treated. A closed enum: its two members are the only ones, and options are
// compared by identity with them.
class ValidationOptions final : public EnumBase {
 public:
  // Invalid messages are dropped with a diagnostics line.
  static const ValidationOptions Silent;
  // The validation error reaches the caller.
  static const ValidationOptions RaiseErrors;

  ValidationOptions(const ValidationOptions&) = delete;
  ValidationOptions& operator=(const ValidationOptions&) = delete;

 private:
  ValidationOptions(const char* text, int number) : EnumBase(text, number) {}
};

inline const ValidationOptions ValidationOptions::Silent{"Silent", 1};
inline const ValidationOptions ValidationOptions::RaiseErrors{"RaiseErrors", 2};

}  // namespace zandle::xelor::analytics::sdk
