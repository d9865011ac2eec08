#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "xelor/analytics/sdk/Payload.h"

namespace zandle::xelor::analytics::sdk {

// One tracked event as it is queued, stored and sent. Every field starts unset.
class EventMessage {
 public:
  using Text = std::optional<std::string>;

  const Text& eventName() const { return eventName_; }
  void setEventName(Text value) { eventName_ = std::move(value); }
  const Text& eventId() const { return eventId_; }
  void setEventId(Text value) { eventId_ = std::move(value); }
  // The time text of the moment of sending; unset until the message is first sent.
  const Text& sentTime() const { return sentTime_; }
  void setSentTime(Text value) { sentTime_ = std::move(value); }
  const Text& appId() const { return appId_; }
  void setAppId(Text value) { appId_ = std::move(value); }
  const Text& hostId() const { return hostId_; }
  void setHostId(Text value) { hostId_ = std::move(value); }
  const Text& SDK() const { return SDK_; }
  void setSDK(Text value) { SDK_ = std::move(value); }
  const std::optional<Payload>& payload() const { return payload_; }
  std::optional<Payload>& payload() { return payload_; }
  void setPayload(std::optional<Payload> value) { payload_ = std::move(value); }
  // The time text of the moment the message was built.
  const Text& eventTime() const { return eventTime_; }
  void setEventTime(Text value) { eventTime_ = std::move(value); }
  // The same moment in milliseconds since 1970-01-01 00:00 UTC.
  const std::optional<std::int64_t>& createTimeNumber() const { return createTimeNumber_; }
  void setCreateTimeNumber(std::optional<std::int64_t> value) { createTimeNumber_ = value; }

  // 1 when a was made later than b, -1 when earlier, 0 otherwise (also when either time is unset).
  static int compareByCreateTime(const EventMessage& a, const EventMessage& b);

  // The message document: exactly the nine members, unset ones null. Never throws: malformed UTF-8
  // in a text is written with U+FFFD in its place, since a message that cannot be written would block
  // delivery.
  nlohmann::ordered_json toJson() const;
  std::string toJsonText() const;
  // The way back, for stored documents: none unless the document is an object with the nine members
  // of the right kinds and texts for "eventId" and "eventName".
  static std::optional<EventMessage> fromJson(const nlohmann::ordered_json& json);
  static std::optional<EventMessage> fromJsonText(std::string_view text);

  bool operator==(const EventMessage&) const = default;

 private:
  Text eventName_;
  Text eventId_;
  Text sentTime_;
  Text appId_;
  Text hostId_;
  Text SDK_;
  std::optional<Payload> payload_;
  Text eventTime_;
  std::optional<std::int64_t> createTimeNumber_;
};

}  // namespace zandle::xelor::analytics::sdk
