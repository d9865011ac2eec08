/*
 * Writes an event message as a JSON document and reads it back strictly. Reading checks that each
 * member is present, then its kind, and fills a local message that is returned only when all of
 * them pass, so a caller never gets a half-read one.
 */
#include "xelor/analytics/sdk/EventMessage.h"

#include <cmath>

#include "xelor/analytics/utils/StringUtils.h"

namespace zandle::xelor::analytics::sdk {
namespace {

using Json = nlohmann::ordered_json;

// An unset text becomes null and not "", so unset and empty stay distinct when read back.
Json textToJson(const EventMessage::Text& text) {
  if (!text) return nullptr;
  return utils::StringUtils::toValidUtf8(*text);
}

// A text member: a string or null. False when it is of another kind.
bool readText(const Json& json, const char* name, EventMessage::Text& out) {
  // at() throws for a missing member; fromJson has checked the names in MEMBERS before it calls
  // this.
  const Json& member = json.at(name);
  if (member.is_null()) {
    out.reset();
    return true;
  }
  if (!member.is_string()) return false;
  out = member.get<std::string>();
  return true;
}

// Takes null, an integer or a float rounded down: 1500.7 gives 1500 and -1.5 gives -2. On false,
// out is left as it was.
bool readTime(const Json& member, std::optional<std::int64_t>& out) {
  if (member.is_null()) {
    out.reset();
  } else if (member.is_number_integer() || member.is_number_unsigned()) {
    // Unsigned numbers also count as integers here, and one above INT64_MAX would not fit the
    // signed result.
    if (member.is_number_unsigned() && member.get<std::uint64_t>() > static_cast<std::uint64_t>(INT64_MAX)) {
      return false;
    }
    out = member.get<std::int64_t>();
  } else if (member.is_number_float()) {
    const double value = std::floor(member.get<double>());
    // The upper bound is exclusive because 2^63 is an exact double but one past the largest int64.
    // The negated test also refuses NaN.
    if (!(value >= -0x1p63 && value < 0x1p63)) return false;
    out = static_cast<std::int64_t>(value);
  } else {
    return false;
  }
  return true;
}

// The names fromJson requires, even when their value is null. A member newly read there must be
// added here too, or at() could throw.
constexpr const char* MEMBERS[] = {"eventName", "eventId", "sentTime",  "appId",           "hostId",
                                   "SDK",       "payload", "eventTime", "createTimeNumber"};

}  // namespace

// An unset time ties with every other, so sorting by this needs a time on all messages.
int EventMessage::compareByCreateTime(const EventMessage& a, const EventMessage& b) {
  if (!a.createTimeNumber_ || !b.createTimeNumber_) return 0;
  if (*a.createTimeNumber_ > *b.createTimeNumber_) return 1;
  if (*a.createTimeNumber_ < *b.createTimeNumber_) return -1;
  return 0;
}

Json EventMessage::toJson() const {
  Json json = Json::object();
  json["eventName"] = textToJson(eventName_);
  json["eventId"] = textToJson(eventId_);
  json["sentTime"] = textToJson(sentTime_);
  json["appId"] = textToJson(appId_);
  json["hostId"] = textToJson(hostId_);
  json["SDK"] = textToJson(SDK_);
  json["payload"] = payload_ ? payload_->toJson() : Json(nullptr);
  json["eventTime"] = textToJson(eventTime_);
  json["createTimeNumber"] = createTimeNumber_ ? Json(*createTimeNumber_) : Json(nullptr);
  return json;
}

std::string EventMessage::toJsonText() const { return toJson().dump(-1, ' ', false, Json::error_handler_t::replace); }

std::optional<EventMessage> EventMessage::fromJson(const Json& json) {
  if (!json.is_object()) return std::nullopt;
  for (const char* name : MEMBERS) {
    if (!json.contains(name)) return std::nullopt;
  }
  // readText accepts null, so the two members that must be texts are checked beforehand.
  if (!json.at("eventId").is_string() || !json.at("eventName").is_string()) return std::nullopt;
  EventMessage message;
  if (!readText(json, "eventName", message.eventName_) || !readText(json, "eventId", message.eventId_) ||
      !readText(json, "sentTime", message.sentTime_) || !readText(json, "appId", message.appId_) ||
      !readText(json, "hostId", message.hostId_) || !readText(json, "SDK", message.SDK_) ||
      !readText(json, "eventTime", message.eventTime_) ||
      !readTime(json.at("createTimeNumber"), message.createTimeNumber_)) {
    return std::nullopt;
  }
  const Json& payload = json.at("payload");
  // A null payload leaves the field unset, while one that Payload refuses rejects the whole
  // message.
  if (!payload.is_null()) {
    message.payload_ = Payload::fromJson(payload);
    if (!message.payload_) return std::nullopt;
  }
  return message;
}

std::optional<EventMessage> EventMessage::fromJsonText(std::string_view text) {
  const Json json = Json::parse(text, nullptr, false);
  if (json.is_discarded()) return std::nullopt;
  return fromJson(json);
}

}  // namespace zandle::xelor::analytics::sdk
