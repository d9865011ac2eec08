#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace zandle::game {

// What the game uses of the local key-value store. A value keeps its kind: true/false, integers,
// reals, texts and null.
class IGameStore {
 public:
  using Value = nlohmann::json;

  virtual ~IGameStore() = default;

  virtual void saveData(const std::string& key, const Value& value) = 0;
  // The stored value; a key holding nothing or null first gets the default stored.
  virtual Value loadOrSetDefaultData(const std::string& key, const Value& defaultValue) = 0;
};

}  // namespace zandle::game
