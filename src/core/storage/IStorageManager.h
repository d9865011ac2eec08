#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "core/IService.h"
#include "core/storage/StorageBatch.h"

namespace zandle::core::storage {

// The game's persistent key-value store. A value is a JSON value, which keeps its kind: true/false,
// integers, reals, texts and null (arrays and objects are kept as well, though the game stores none).
// No operation reports an error to its caller; faults are logged.
class IStorageManager : public virtual core::IService {
 public:
  static constexpr const char* QUALIFIED_NAME = "zandle.core.storage.IStorageManager";
  using Value = nlohmann::json;

  // Stores the value and writes it through at once.
  virtual void saveData(const std::string& key, const Value& value) = 0;
  // The stored value (a stored null included), or nothing when the key holds none.
  virtual std::optional<Value> loadData(const std::string& key) = 0;
  // The stored value; when the key holds nothing or null, saves the default and gives it.
  virtual Value loadOrSetDefaultData(const std::string& key, const Value& defaultValue) = 0;
  virtual void clearData() = 0;
  // Drops the store; the manager is not used afterwards.
  virtual void destroy() = 0;

  // Opens a batch scope around a burst of saves: they reach the device together when the scope ends,
  // or not at all when it ends by an exception or the device refuses them. Scopes may nest; the
  // outermost decides. Inside it every save keeps its own contract (stored, readable, logged).
  [[nodiscard]] StorageBatch beginBatch() {
    openBatch();
    return StorageBatch(*this);
  }

 protected:
  friend class StorageBatch;
  virtual void openBatch() = 0;
  virtual void closeBatch(bool abandoned) = 0;
};

}  // namespace zandle::core::storage
