#pragma once

namespace zandle::core::storage {

class IStorageManager;

// One batch scope of a storage manager (see `IStorageManager::beginBatch`). Ending the scope writes
// the batch; ending it while an exception unwinds the stack drops the batch's saves instead. The
// manager must outlive the scope.
class StorageBatch {
 public:
  explicit StorageBatch(IStorageManager& manager);
  ~StorageBatch();
  StorageBatch(StorageBatch&& other) noexcept;
  StorageBatch(const StorageBatch&) = delete;
  StorageBatch& operator=(const StorageBatch&) = delete;
  StorageBatch& operator=(StorageBatch&&) = delete;

 private:
  IStorageManager* manager_;
  int exceptionsAtStart_;
};

}  // namespace zandle::core::storage
