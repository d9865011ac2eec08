#pragma once

#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace zandle::xelor::analytics::ga {

// One web-analytics event. The value is "not a number" when not given.
class GAEvent {
 public:
  GAEvent(std::string category, std::string action, std::optional<std::string> label = std::nullopt,
          double value = std::numeric_limits<double>::quiet_NaN())
      : category_(std::move(category)), action_(std::move(action)), label_(std::move(label)), value_(value) {}

  const std::string& category() const { return category_; }
  const std::string& action() const { return action_; }
  const std::optional<std::string>& label() const { return label_; }
  double value() const { return value_; }

  // {"category", "action", "label", "value"}: a missing label and a value that is not a number are null.
  nlohmann::ordered_json toJson() const;
  std::string toJsonText() const;
  // The way back, as the sender reads a payload entry: none unless category and action are texts.
  static std::optional<GAEvent> fromJsonText(std::string_view text);

 private:
  std::string category_;
  std::string action_;
  std::optional<std::string> label_;
  double value_;
};

}  // namespace zandle::xelor::analytics::ga
