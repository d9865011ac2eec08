#pragma once

#include <string>
#include <utility>

namespace zandle::xelor {

// One common parameter: a key and its text.
class KeyValuePair {
 public:
  KeyValuePair(std::string key, std::string value) : key_(std::move(key)), value_(std::move(value)) {}

  const std::string& key() const { return key_; }
  const std::string& value() const { return value_; }

  bool operator==(const KeyValuePair&) const = default;

 private:
  std::string key_;
  std::string value_;
};

}  // namespace zandle::xelor
