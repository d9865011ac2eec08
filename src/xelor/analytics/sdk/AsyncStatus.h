#pragma once

#include "xelor/analytics/sdk/EnumBase.h"

namespace zandle::xelor::analytics::sdk {

// Where the deferred work behind a handle stands. A closed enum: its members are the only ones and are compared by
// identity.
class AsyncStatus final : public EnumBase {
 public:
  static const AsyncStatus Started;
  static const AsyncStatus Completed;
  static const AsyncStatus Canceled;
  static const AsyncStatus Exception;

  AsyncStatus(const AsyncStatus&) = delete;
  AsyncStatus& operator=(const AsyncStatus&) = delete;

 private:
  AsyncStatus(const char* text, int number) : EnumBase(text, number) {}
};

inline const AsyncStatus AsyncStatus::Started{"Started", 0};
inline const AsyncStatus AsyncStatus::Completed{"Completed", 0};
inline const AsyncStatus AsyncStatus::Canceled{"Canceled", 0};
inline const AsyncStatus AsyncStatus::Exception{"Exception", 0};

}  // namespace zandle::xelor::analytics::sdk
