/*
 * Keeps values in a map and logs each saved key, repeats included; entries put straight into the
 * map leave no trace in the log.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/IGameStore.h"

namespace zandle::game::testing {

// The store in memory, recording the keys written in order.
class FakeGameStore : public IGameStore {
 public:
  void saveData(const std::string& key, const Value& value) override {
    values[key] = value;
    writes.push_back(key);
  }
  Value loadOrSetDefaultData(const std::string& key, const Value& defaultValue) override {
    auto found = values.find(key);
    // A stored null counts as missing. The default is then saved through saveData, so a mere load
    // can add a key to the writes.
    if (found == values.end() || found->second.is_null()) {
      saveData(key, defaultValue);
      return defaultValue;
    }
    return found->second;
  }

  std::map<std::string, Value> values;
  std::vector<std::string> writes;
};

}  // namespace zandle::game::testing
