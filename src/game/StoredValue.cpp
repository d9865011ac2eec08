#include "game/StoredValue.h"

#include <cmath>
#include <limits>

#include "util/Dictionary.h"

namespace zandle::game {

int StoredValue::asInt(const std::any& value, int fallback) {
  if (const bool* flag = std::any_cast<bool>(&value)) return *flag ? 1 : 0;
  const auto number = util::Dictionary::asNumber(value);
  if (!number || !std::isfinite(*number)) return fallback;
  if (*number < std::numeric_limits<int>::min() || *number > std::numeric_limits<int>::max()) return fallback;
  return static_cast<int>(*number);
}

bool StoredValue::asBool(const std::any& value, bool fallback) {
  if (const bool* flag = std::any_cast<bool>(&value)) return *flag;
  return fallback;
}

}  // namespace zandle::game
