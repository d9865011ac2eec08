#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "core/storage/ILocalStore.h"
#include "core/storage/IStorageManager.h"

namespace zandle::core::storage {

// The storage manager over the runtime's local store. When the store cannot be opened, or its first
// flush fails, it keeps values in memory for the rest of the run and says so once in the log; the
// store's file is left untouched for a later run to read.
class StorageManagerLocalStore final : public IStorageManager {
 public:
  // Opens the named store in the folder (the user's data folder when there is none); throws on failure.
  using LocalStoreOpener = std::function<std::unique_ptr<ILocalStore>(const std::optional<std::string>& name,
                                                                      const std::optional<std::string>& path)>;

  explicit StorageManagerLocalStore(const std::optional<std::string>& localStoreName,
                                    const std::optional<std::string>& path = std::nullopt,
                                    const LocalStoreOpener& opener = openSqliteStore);

  void saveData(const std::string& key, const Value& value) override;
  std::optional<Value> loadData(const std::string& key) override;
  Value loadOrSetDefaultData(const std::string& key, const Value& defaultValue) override;
  void clearData() override;
  void destroy() override;

  // Whether the values live in memory only.
  bool isInMemory() const { return _localData.has_value(); }

  static std::unique_ptr<ILocalStore> openSqliteStore(const std::optional<std::string>& name,
                                                      const std::optional<std::string>& path);

 protected:
  void openBatch() override;
  void closeBatch(bool abandoned) override;

 private:
  void fallBackToMemory(const std::string& reason);

  std::optional<std::string> localStoreName_;
  std::unique_ptr<ILocalStore> _localStore;
  std::optional<std::map<std::string, Value>> _localData;

  // Batches over the in-memory object: an abandoned one puts back what it held at the start.
  int memoryBatchDepth_ = 0;
  bool memoryBatchAbandoned_ = false;
  std::map<std::string, Value> memoryBatchStart_;
};

}  // namespace zandle::core::storage
