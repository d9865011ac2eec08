#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/storage/IStorageManager.h"
#include "platform/store/ILocalStore.h"

namespace zandle::core::storage {

using platform::store::FlushStatus;
using platform::store::ILocalStore;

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
  bool isInMemory() const { return inMemory_ && _localStore; }

  static std::unique_ptr<ILocalStore> openSqliteStore(const std::optional<std::string>& name,
                                                      const std::optional<std::string>& path);

 protected:
  void openBatch() override;
  void closeBatch(bool abandoned) override;

 private:
  void fallBackToMemory(const std::string& reason);

  std::optional<std::string> localStoreName_;
  // The store on the device, or an in-memory one after a fallback; none after `destroy`.
  std::unique_ptr<ILocalStore> _localStore;
  bool inMemory_ = false;
};

}  // namespace zandle::core::storage
