/*
 * Checks the kind of a stored JSON value before converting it, so that a mismatch yields the
 * fallback.
 */
#include "game/StoredValue.h"

#include <cmath>
#include <limits>

namespace zandle::game {

int StoredValue::asInt(const nlohmann::json& value, int fallback) {
  if (!value.is_number()) return fallback;
  const double number = value.get<double>();
  // Tested as a double because casting 3e9 to int is undefined; 2.9 passes and is cut to 2.
  if (!std::isfinite(number) || number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) {
    return fallback;
  }
  return value.is_number_float() ? static_cast<int>(number) : value.get<int>();
}

bool StoredValue::asBool(const nlohmann::json& value, bool fallback) {
  return value.is_boolean() ? value.get<bool>() : fallback;
}

}  // namespace zandle::game
