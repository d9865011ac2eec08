/*
 * Collects messages and writes them as one JSON document. The batch shares the message objects
 * with its callers and does not copy them, so stamping the sending time is visible to whoever else
 * holds them.
 */
#include "xelor/analytics/sdk/EventMessageBatch.h"

#include "xelor/analytics/utils/StringUtils.h"

namespace zandle::xelor::analytics::sdk {

using Json = nlohmann::ordered_json;

void EventMessageBatch::add(const std::shared_ptr<EventMessage>& message) {
  if (!message) return;
  // Replaces a time the message already had, and clears it when the batch has none.
  message->setSentTime(sentTime_);
  eventMessages_.push_back(message);
}

void EventMessageBatch::setSentTime(std::optional<std::string> sentTime) {
  sentTime_ = std::move(sentTime);
  for (const auto& message : eventMessages_) message->setSentTime(sentTime_);
}

Json EventMessageBatch::toJson() const {
  Json messages = Json::array();
  for (const auto& message : eventMessages_) messages.push_back(message->toJson());
  Json json = Json::object();
  json["eventMessages"] = std::move(messages);
  json["sentTime"] = sentTime_ ? Json(utils::StringUtils::toValidUtf8(*sentTime_)) : Json(nullptr);
  return json;
}

std::string EventMessageBatch::toJsonText() const {
  return toJson().dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace zandle::xelor::analytics::sdk
