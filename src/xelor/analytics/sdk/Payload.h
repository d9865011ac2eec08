#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace zandle::xelor::analytics::sdk {

// One payload value: none, a flag, a whole number, a real or a text.
using PayloadValue = std::variant<std::monostate, bool, std::int64_t, double, std::string>;

// An event's parameters: text keys to values, in the order the keys were first set. Validation
// reports the first failing key in this order, so it survives writing and reading back.
class Payload {
 public:
  using Entry = std::pair<std::string, PayloadValue>;

  Payload() = default;
  // Later entries with the same key replace earlier ones, in the earlier one's place.
  Payload(std::initializer_list<Entry> entries) {
    for (const auto& [key, value] : entries) set(key, value);
  }

  // Replaces the value of a key in its place, or adds the key at the end.
  void set(const std::string& key, PayloadValue value) {
    for (auto& entry : entries_) {
      if (entry.first == key) {
        entry.second = std::move(value);
        return;
      }
    }
    entries_.emplace_back(key, std::move(value));
  }
  const PayloadValue* get(std::string_view key) const {
    for (const auto& entry : entries_) {
      if (entry.first == key) return &entry.second;
    }
    return nullptr;
  }
  bool contains(std::string_view key) const { return get(key) != nullptr; }
  bool erase(std::string_view key) {
    return std::erase_if(entries_, [key](const Entry& entry) { return entry.first == key; }) > 0;
  }

  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  std::vector<Entry>::const_iterator begin() const { return entries_.begin(); }
  std::vector<Entry>::const_iterator end() const { return entries_.end(); }

  bool operator==(const Payload&) const = default;

  // The JSON object of the payload. Texts with malformed UTF-8 get U+FFFD in place of the bad bytes;
  // a whole real is written without a fraction; a real that is not finite becomes null.
  nlohmann::ordered_json toJson() const;
  static nlohmann::ordered_json valueToJson(const PayloadValue& value);
  // The payload of a JSON object whose members are all texts, flags, numbers or null; none otherwise.
  static std::optional<Payload> fromJson(const nlohmann::ordered_json& json);

 private:
  std::vector<Entry> entries_;
};

}  // namespace zandle::xelor::analytics::sdk
