/*
 * Keeps saved values in a map and logs the key of each save, so a test can check both the final
 * state and the order of writes.
 */
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/storage/IStorageManager.h"

namespace zandle::test {

// The store in memory, recording the keys written in order.
class FakeGameStore : public core::storage::IStorageManager {
 public:
  void saveData(const std::string& key, const Value& value) override {
    values[key] = value;
    writes.push_back(key);
  }
  std::optional<Value> loadData(const std::string& key) override {
    auto found = values.find(key);
    if (found == values.end()) return std::nullopt;
    return found->second;
  }
  Value loadOrSetDefaultData(const std::string& key, const Value& defaultValue) override {
    auto found = values.find(key);
    // A stored null counts as missing. The default goes through saveData, so it shows up in writes
    // too.
    if (found == values.end() || found->second.is_null()) {
      saveData(key, defaultValue);
      return defaultValue;
    }
    return found->second;
  }
  // The log in writes is kept, so keys saved before the clear can still be checked.
  void clearData() override { values.clear(); }
  void destroy() override {}

  std::map<std::string, Value> values;
  std::vector<std::string> writes;

 protected:
  void openBatch() override {}
  void closeBatch(bool) override {}
};

}  // namespace zandle::test
