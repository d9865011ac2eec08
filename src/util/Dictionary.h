#pragma once

#include <any>
#include <optional>
#include <string>

#include "util/SimpleMap.h"

namespace zandle::util {

// A dictionary from text keys to values of any kind (the module parameters, the game parameters),
// in insertion order. Numbers may be stored as any arithmetic type and read as another.
class Dictionary : public SimpleMap<std::any> {
 public:
  template <class T>
  std::optional<T> getAs(const std::string& key) const {
    const std::any* value = find(key);
    if (!value || !value->has_value()) return std::nullopt;
    if (const T* exact = std::any_cast<T>(value)) return *exact;
    if constexpr (std::is_arithmetic_v<T>) {
      if (auto number = asNumber(*value)) return static_cast<T>(*number);
    }
    return std::nullopt;
  }

  template <class T>
  T getOr(const std::string& key, T fallback) const {
    auto value = getAs<T>(key);
    return value ? *value : fallback;
  }

  // A number held as any arithmetic type.
  static std::optional<double> asNumber(const std::any& value);
};

}  // namespace zandle::util
