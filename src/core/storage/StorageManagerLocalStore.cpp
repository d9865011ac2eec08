#include "core/storage/StorageManagerLocalStore.h"

#include <exception>

#include "core/common/Logger.h"
#include "core/storage/LocalStoreError.h"
#include "core/storage/SqliteLocalStore.h"

namespace zandle::core::storage {

namespace {

void logFlush(FlushStatus status) {
  if (status == FlushStatus::PENDING)
    Logger::log("Warning! Not enough space to save data");
  else
    Logger::log("Saving data successful");
}

}  // namespace

std::unique_ptr<ILocalStore> StorageManagerLocalStore::openSqliteStore(const std::optional<std::string>& name,
                                                                       const std::optional<std::string>& path) {
  if (!name) throw LocalStoreError("no store name is given");
  return std::make_unique<SqliteLocalStore>(*name, path);
}

StorageManagerLocalStore::StorageManagerLocalStore(const std::optional<std::string>& localStoreName,
                                                   const std::optional<std::string>& path,
                                                   const LocalStoreOpener& opener)
    : localStoreName_(localStoreName) {
  try {
    _localStore = opener(localStoreName, path);
    if (!_localStore) throw LocalStoreError("the store was not made");
    // A pending first flush keeps the store: this platform never reports a later failure of it.
    _localStore->flush();
  } catch (const std::exception& error) {
    fallBackToMemory(error.what());
  }
}

void StorageManagerLocalStore::fallBackToMemory(const std::string& reason) {
  _localStore.reset();
  _localData.emplace();
  Logger::log("Warning! The local store \"" + localStoreName_.value_or("") + "\" cannot be used (" + reason +
              "); values saved in this run are kept in memory only and are lost when it ends");
}

void StorageManagerLocalStore::saveData(const std::string& key, const Value& value) {
  if (_localData) {
    (*_localData)[key] = value;
    return;
  }
  if (!_localStore) return;
  _localStore->setValue(key, value);
  try {
    logFlush(_localStore->flush());
  } catch (const std::exception&) {
    Logger::log("Error saving local store data.");
  }
}

std::optional<IStorageManager::Value> StorageManagerLocalStore::loadData(const std::string& key) {
  if (_localData) {
    const auto found = _localData->find(key);
    if (found != _localData->end()) return found->second;
    return std::nullopt;
  }
  if (_localStore) {
    if (const Value* value = _localStore->getValue(key)) return *value;
  }
  return std::nullopt;
}

IStorageManager::Value StorageManagerLocalStore::loadOrSetDefaultData(const std::string& key,
                                                                      const Value& defaultValue) {
  const std::optional<Value> stored = loadData(key);
  if (stored && !stored->is_null()) return *stored;
  saveData(key, defaultValue);
  return defaultValue;
}

void StorageManagerLocalStore::clearData() {
  if (_localData) {
    _localData.emplace();
    return;
  }
  if (!_localStore) return;
  try {
    if (_localStore->clear() == FlushStatus::PENDING) Logger::log("Warning! Not enough space to save data");
  } catch (const std::exception&) {
    Logger::log("Error saving local store data.");
  }
}

void StorageManagerLocalStore::destroy() {
  _localStore.reset();
  _localData.reset();
  memoryBatchDepth_ = 0;
}

void StorageManagerLocalStore::openBatch() {
  if (_localStore) {
    _localStore->beginBatch();
  } else if (_localData && memoryBatchDepth_++ == 0) {
    memoryBatchAbandoned_ = false;
    memoryBatchStart_ = *_localData;
  }
}

void StorageManagerLocalStore::closeBatch(bool abandoned) {
  if (_localStore) {
    try {
      const FlushStatus status = _localStore->endBatch(abandoned);
      if (status == FlushStatus::PENDING) Logger::log("Warning! Not enough space to save data");
    } catch (const std::exception&) {
      Logger::log("Error saving local store data.");
    }
    return;
  }
  if (!_localData || memoryBatchDepth_ == 0) return;
  memoryBatchAbandoned_ = memoryBatchAbandoned_ || abandoned;
  if (--memoryBatchDepth_ > 0) return;
  if (memoryBatchAbandoned_) *_localData = std::move(memoryBatchStart_);
  memoryBatchStart_.clear();
}

}  // namespace zandle::core::storage
