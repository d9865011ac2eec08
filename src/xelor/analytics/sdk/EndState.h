#pragma once

#include "xelor/analytics/sdk/EnumBase.h"

namespace zandle::xelor::analytics::sdk {

// How a gameplay ended; messages carry the text. A closed enum: its members are the only ones and are compared by
// identity.
class EndState final : public EnumBase {
 public:
  static const EndState Undefined;
  static const EndState Quit;
  static const EndState Succeeded;
  static const EndState Failed;
  static const EndState Replay;

  EndState(const EndState&) = delete;
  EndState& operator=(const EndState&) = delete;

 private:
  EndState(const char* text, int number) : EnumBase(text, number) {}
};

inline const EndState EndState::Undefined{"Undefined", 0};
inline const EndState EndState::Quit{"Quit", 0};
inline const EndState EndState::Succeeded{"Succeeded", 0};
inline const EndState EndState::Failed{"Failed", 0};
inline const EndState EndState::Replay{"Replay", 0};

}  // namespace zandle::xelor::analytics::sdk
