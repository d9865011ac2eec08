/*
 * Converts an ordered payload to a JSON object and back. Writing sends each value through one
 * visitor, which cleans texts and normalises reals; reading picks the variant alternative from the
 * JSON type and gives up on the first nested value. Member order is kept both ways, but the kind
 * of a number may not be: a real 1200.0 is written as 1200 and comes back as a 64-bit integer.
 */
#include "xelor/analytics/sdk/Payload.h"

#include <cmath>

#include "xelor/analytics/utils/StringUtils.h"

namespace zandle::xelor::analytics::sdk {
namespace {

using Json = nlohmann::ordered_json;

// The upper bound is strict because 2^63 itself does not fit in int64_t and casting it would be
// undefined, while -2^63 fits exactly.
Json realToJson(double value) {
  if (!std::isfinite(value)) return nullptr;
  // Whole reals within the 64-bit range are written as integers ("Score": 1200, not 1200.0); beyond it
  // the shortest form that reads back.
  if (value == std::floor(value) && value >= -0x1p63 && value < 0x1p63) return static_cast<std::int64_t>(value);
  return value;
}

}  // namespace

Json Payload::valueToJson(const PayloadValue& value) {
  return std::visit(
      [](const auto& held) -> Json {
        using T = std::decay_t<decltype(held)>;
        if constexpr (std::is_same_v<T, std::monostate>) {
          return nullptr;
        } else if constexpr (std::is_same_v<T, double>) {
          return realToJson(held);
        } else if constexpr (std::is_same_v<T, std::string>) {
          return utils::StringUtils::toValidUtf8(held);
        } else {
          return held;
        }
      },
      value);
}

Json Payload::toJson() const {
  Json object = Json::object();
  // If cleaning makes two keys equal, they share one member: the later value replaces the earlier
  // one in its place.
  for (const auto& [key, value] : entries_) object[utils::StringUtils::toValidUtf8(key)] = valueToJson(value);
  return object;
}

std::optional<Payload> Payload::fromJson(const Json& json) {
  if (!json.is_object()) return std::nullopt;
  Payload payload;
  for (const auto& [key, value] : json.items()) {
    switch (value.type()) {
      case Json::value_t::null:
        payload.set(key, std::monostate{});
        break;
      case Json::value_t::boolean:
        payload.set(key, value.get<bool>());
        break;
      case Json::value_t::number_integer:
        payload.set(key, value.get<std::int64_t>());
        break;
      // The JSON library's parser stores non-negative integers as unsigned, so an ordinary 5
      // arrives here and not in the signed case.
      case Json::value_t::number_unsigned: {
        const auto number = value.get<std::uint64_t>();
        if (number <= static_cast<std::uint64_t>(INT64_MAX)) {
          payload.set(key, static_cast<std::int64_t>(number));
        } else {
          // From 2^63 up the value no longer fits the signed alternative, so it is kept as the
          // nearest double and may lose low digits.
          payload.set(key, static_cast<double>(number));
        }
        break;
      }
      case Json::value_t::number_float:
        payload.set(key, value.get<double>());
        break;
      case Json::value_t::string:
        payload.set(key, value.get<std::string>());
        break;
      // An array or object rejects the whole payload, including the members already read.
      default:
        return std::nullopt;
    }
  }
  return payload;
}

}  // namespace zandle::xelor::analytics::sdk
