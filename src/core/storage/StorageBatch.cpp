/*
 * Ties a storage batch to a C++ scope: the number of exceptions in flight, noted at the start,
 * tells the destructor whether a new one is ending the scope.
 */
#include "core/storage/StorageBatch.h"

#include <exception>

#include "core/storage/IStorageManager.h"

namespace zandle::core::storage {

StorageBatch::StorageBatch(IStorageManager& manager)
    : manager_(&manager), exceptionsAtStart_(std::uncaught_exceptions()) {}

StorageBatch::StorageBatch(StorageBatch&& other) noexcept
    : manager_(other.manager_), exceptionsAtStart_(other.exceptionsAtStart_) {
  // Only the scope moved to may close the batch, so it is closed once.
  other.manager_ = nullptr;
}

StorageBatch::~StorageBatch() {
  if (manager_) manager_->closeBatch(std::uncaught_exceptions() > exceptionsAtStart_);
}

}  // namespace zandle::core::storage
