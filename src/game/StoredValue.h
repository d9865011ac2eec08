#pragma once

#include <nlohmann/json.hpp>

namespace zandle::game {

// Reads a stored value as the kind its owner wrote; a value of another kind (a store edited by hand,
// an older build) gives the fallback instead of failing.
class StoredValue {
 public:
  static int asInt(const nlohmann::json& value, int fallback);
  static bool asBool(const nlohmann::json& value, bool fallback);
};

}  // namespace zandle::game
