/*
 * Checks an event message and throws at the first breach, in a fixed order: the event name, the
 * three message-level identifiers, then each payload entry, its key before its value. The limits
 * are read from the settings on each call. A message without a payload is finished after the
 * identifiers.
 */
#include "xelor/analytics/sdk/queue/ValidatorBase.h"

#include <stdexcept>
#include <string>
#include <variant>

#include "xelor/analytics/sdk/Payload.h"
#include "xelor/analytics/utils/StringUtils.h"

namespace zandle::xelor::analytics::sdk {

using utils::StringUtils;

namespace {

// The text form a value is measured by: a text as it stands, a number or a flag by its JSON text.
std::optional<std::string> textOf(const PayloadValue& value) {
  // An empty value has no text, so checkValue lets it through whatever the limit.
  if (std::holds_alternative<std::monostate>(value)) return std::nullopt;
  if (const auto* text = std::get_if<std::string>(&value)) return *text;
  // The flag true is measured as 4 characters.
  return Payload::valueToJson(value).dump();
}

void checkValue(const std::string& label, const std::optional<std::string>& text, std::int32_t limit) {
  // The limit itself is allowed: with a limit of 10, a text of 10 characters passes and one of 11
  // throws.
  if (text && StringUtils::length(*text) > static_cast<std::size_t>(limit)) {
    throw std::invalid_argument("Value for " + label + " must be less than " + std::to_string(limit) + " characters.");
  }
}

}  // namespace

void ValidatorBase::validate(const EventMessage& message) const {
  const auto& name = message.eventName();
  // Trimming serves the blank check only; the length below is taken from the name as it stands.
  if (!name || StringUtils::trim(*name).empty()) throw std::invalid_argument("EventName must not be null.");
  const std::int32_t nameLimit = settings_->maxEventNameLength();
  if (StringUtils::length(*name) > static_cast<std::size_t>(nameLimit)) {
    throw std::invalid_argument("Event names must be less than " + std::to_string(nameLimit) + " characters.");
  }
  const std::int32_t valueLimit = settings_->maxPayloadValueLength();
  checkValue("AppId", message.appId(), valueLimit);
  checkValue("HostId", message.hostId(), valueLimit);
  checkValue("SDK", message.SDK(), valueLimit);
  if (!message.payload()) return;
  const std::int32_t keyLimit = settings_->maxPayloadKeyLength();
  for (const auto& [key, value] : *message.payload()) {
    if (StringUtils::trim(key).empty()) throw std::invalid_argument("Key must not be null.");
    if (StringUtils::length(key) > static_cast<std::size_t>(keyLimit)) {
      throw std::invalid_argument("Key must be less than " + std::to_string(keyLimit) + " characters.");
    }
    // The payload key doubles as the label in the error text.
    checkValue(key, textOf(value), valueLimit);
  }
}

}  // namespace zandle::xelor::analytics::sdk
