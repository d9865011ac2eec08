#pragma once

#include <any>

namespace zandle::game {

// Reads a stored value as the type its owner wrote, whatever number type the store gives back; a
// value of another kind gives the fallback.
class StoredValue {
 public:
  static int asInt(const std::any& value, int fallback);
  static bool asBool(const std::any& value, bool fallback);
};

}  // namespace zandle::game
