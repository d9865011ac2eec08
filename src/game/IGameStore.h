#pragma once

#include <any>
#include <string>

namespace zandle::game {

// What the game uses of the local key-value store. A value is a bool, an int, a double, a
// std::string, or empty (the store's null).
class IGameStore {
 public:
  virtual ~IGameStore() = default;

  virtual void saveData(const std::string& key, const std::any& value) = 0;
  // The stored value; a key holding nothing first gets the default stored.
  virtual std::any loadOrSetDefaultData(const std::string& key, const std::any& defaultValue) = 0;
};

}  // namespace zandle::game
