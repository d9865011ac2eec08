#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "xelor/analytics/sdk/EventMessage.h"

namespace zandle::xelor::analytics::sdk {

// Several messages for one request. Every message in the batch carries the batch's sending time.
class EventMessageBatch {
 public:
  explicit EventMessageBatch(std::optional<std::string> sentTime = std::nullopt) : sentTime_(std::move(sentTime)) {}

  // Adds a message at the end and gives it the batch's sending time; a missing message is ignored.
  void add(const std::shared_ptr<EventMessage>& message);
  const std::vector<std::shared_ptr<EventMessage>>& eventMessages() const { return eventMessages_; }

  const std::optional<std::string>& sentTime() const { return sentTime_; }
  // Also restamps the messages already in the batch.
  void setSentTime(std::optional<std::string> sentTime);

  // The batch document: "eventMessages" in order, then "sentTime". Never throws.
  nlohmann::ordered_json toJson() const;
  std::string toJsonText() const;

 private:
  std::vector<std::shared_ptr<EventMessage>> eventMessages_;
  std::optional<std::string> sentTime_;
};

}  // namespace zandle::xelor::analytics::sdk
