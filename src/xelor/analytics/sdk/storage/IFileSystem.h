#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "xelor/analytics/sdk/EventMessage.h"

namespace zandle::xelor::analytics::sdk {

// Values under names in the analytics store.
class IFileSystem {
 public:
  using Value = nlohmann::ordered_json;

  virtual ~IFileSystem() = default;

  virtual void initialize(const std::string& name) = 0;
  // Every stored event message.
  virtual std::vector<EventMessage> loadStorage() = 0;
  // Sets the value and writes the store.
  virtual void saveData(const std::string& name, const Value& value) = 0;
  // Appends the value's JSON text to the text under the name, with no separator.
  virtual void addData(const std::string& name, const Value& value) = 0;
  virtual std::optional<Value> loadData(const std::string& name) = 0;
  // Deletes the name (not written until the next write), or everything when no name is given.
  virtual void clearData(const std::optional<std::string>& name = std::nullopt) = 0;
  virtual Value loadOrSetDefaultData(const std::string& name, const Value& defaultValue) = 0;
  virtual void clear() = 0;
  // Writes what is pending (deletions included) to the device in one go.
  virtual void flush() = 0;
};

}  // namespace zandle::xelor::analytics::sdk
