/*
 * Writes one web event as a JSON object or as text and reads it back from text. Both writers share
 * one member layout, and the reader finds members by name, so their order in the text does not
 * matter.
 */
#include "xelor/analytics/ga/GAEvent.h"

#include "xelor/analytics/sdk/Payload.h"
#include "xelor/analytics/utils/StringUtils.h"

namespace zandle::xelor::analytics::ga {

using Json = nlohmann::ordered_json;

Json GAEvent::toJson() const {
  Json json = Json::object();
  json["category"] = utils::StringUtils::toValidUtf8(category_);
  json["action"] = utils::StringUtils::toValidUtf8(action_);
  json["label"] = label_ ? Json(utils::StringUtils::toValidUtf8(*label_)) : Json(nullptr);
  // Numbers are written as in a payload.
  json["value"] = sdk::Payload::valueToJson(value_);
  return json;
}

std::string GAEvent::toJsonText() const { return toJson().dump(-1, ' ', false, Json::error_handler_t::replace); }

std::optional<GAEvent> GAEvent::fromJsonText(std::string_view text) {
  // The false turns parse exceptions off: malformed text gives a discarded value, which the next
  // check answers with none.
  const Json json = Json::parse(text, nullptr, false);
  if (json.is_discarded() || !json.is_object()) return std::nullopt;
  const auto category = json.find("category");
  const auto action = json.find("action");
  if (category == json.end() || action == json.end() || !category->is_string() || !action->is_string()) {
    return std::nullopt;
  }
  std::optional<std::string> label;
  if (const auto found = json.find("label"); found != json.end() && found->is_string())
    label = found->get<std::string>();
  // A missing or null value stays NaN, so an event written without a value is read back without
  // one and is not refused.
  double value = std::numeric_limits<double>::quiet_NaN();
  if (const auto found = json.find("value"); found != json.end() && found->is_number()) value = found->get<double>();
  return GAEvent(category->get<std::string>(), action->get<std::string>(), std::move(label), value);
}

}  // namespace zandle::xelor::analytics::ga
