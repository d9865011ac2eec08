/*
 * Reads a number out of a std::any by trying one type after another, since any_cast matches only
 * the exact stored type. A type not listed, such as short, gives nullopt.
 */
#include "util/Dictionary.h"

#include <cstdint>

namespace zandle::util {

std::optional<double> Dictionary::asNumber(const std::any& value) {
  if (auto* v = std::any_cast<int>(&value)) return *v;
  if (auto* v = std::any_cast<double>(&value)) return *v;
  if (auto* v = std::any_cast<float>(&value)) return *v;
  // Whole numbers beyond 2^53 may be rounded here.
  if (auto* v = std::any_cast<long>(&value)) return static_cast<double>(*v);
  if (auto* v = std::any_cast<long long>(&value)) return static_cast<double>(*v);
  if (auto* v = std::any_cast<unsigned>(&value)) return *v;
  if (auto* v = std::any_cast<std::int64_t>(&value)) return static_cast<double>(*v);
  if (auto* v = std::any_cast<bool>(&value)) return *v ? 1 : 0;
  return std::nullopt;
}

}  // namespace zandle::util
