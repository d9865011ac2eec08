/*
 * Saves game values in a local store chosen once, in the constructor: the one the opener gives, or
 * an in-memory one when opening or the first flush throws. Each save outside a batch hands its
 * value to the store and flushes at once; inside a batch the store is told where the burst begins
 * and ends. Flush, clear and batch-end errors derived from std::exception are logged instead of
 * reaching the caller. After destroy there is no store, and the other calls do nothing or find
 * nothing.
 */
#include "core/storage/StorageManagerLocalStore.h"

#include <exception>

#include "core/common/Logger.h"
#include "platform/store/InMemoryLocalStore.h"
#include "platform/store/LocalStoreError.h"
#include "platform/store/SqliteLocalStore.h"

namespace zandle::core::storage {

namespace {

using platform::store::LocalStoreError;

void logPending(FlushStatus status) {
  if (status == FlushStatus::PENDING) Logger::log("Warning! Not enough space to save data");
}

// The fixed line, then what went wrong on a line of its own.
void logSaveError(const std::exception& error) {
  Logger::log("Error saving local store data.");
  Logger::log(std::string("Reason: ") + error.what());
}

}  // namespace

std::unique_ptr<ILocalStore> StorageManagerLocalStore::openSqliteStore(const std::optional<std::string>& name,
                                                                       const std::optional<std::string>& path) {
  // The throw is caught by the constructor, so a missing name leads to the in-memory store.
  if (!name) throw LocalStoreError("no store name is given");
  return std::make_unique<platform::store::SqliteLocalStore>(*name, path);
}

StorageManagerLocalStore::StorageManagerLocalStore(const std::optional<std::string>& localStoreName,
                                                   const std::optional<std::string>& path,
                                                   const LocalStoreOpener& opener)
    : localStoreName_(localStoreName) {
  try {
    _localStore = opener(localStoreName, path);
    // An opener that returns null is handled like one that throws, so the flush below has a store
    // to work on.
    if (!_localStore) throw LocalStoreError("the store was not made");
    // A pending first flush keeps the store: this platform never reports a later failure of it.
    _localStore->flush();
  } catch (const std::exception& error) {
    fallBackToMemory(error.what());
  }
}

void StorageManagerLocalStore::fallBackToMemory(const std::string& reason) {
  _localStore = std::make_unique<platform::store::InMemoryLocalStore>();
  inMemory_ = true;
  Logger::log("Warning! The local store \"" + localStoreName_.value_or("") + "\" cannot be used (" + reason +
              "); values saved in this run are kept in memory only and are lost when it ends");
}

void StorageManagerLocalStore::saveData(const std::string& key, const Value& value) {
  if (!_localStore) return;
  _localStore->setValue(key, value);
  try {
    const FlushStatus status = _localStore->flush();
    // Values kept in memory are not saved: no line claims they were.
    if (!inMemory_ && status == FlushStatus::FLUSHED) Logger::log("Saving data successful");
    logPending(status);
  } catch (const std::exception& error) {
    logSaveError(error);
  }
}

std::optional<IStorageManager::Value> StorageManagerLocalStore::loadData(const std::string& key) {
  if (!_localStore) return std::nullopt;
  if (const Value* value = _localStore->getValue(key)) return *value;
  return std::nullopt;
}

IStorageManager::Value StorageManagerLocalStore::loadOrSetDefaultData(const std::string& key,
                                                                      const Value& defaultValue) {
  const std::optional<Value> stored = loadData(key);
  // A stored null counts as missing and is replaced by the default, while a stored false, 0 or
  // empty text is kept.
  if (stored && !stored->is_null()) return *stored;
  saveData(key, defaultValue);
  return defaultValue;
}

void StorageManagerLocalStore::clearData() {
  if (!_localStore) return;
  try {
    logPending(_localStore->clear());
  } catch (const std::exception& error) {
    logSaveError(error);
  }
}

void StorageManagerLocalStore::destroy() {
  _localStore.reset();
  // Cleared with the store, since the flag describes the store just dropped.
  inMemory_ = false;
}

void StorageManagerLocalStore::openBatch() {
  if (_localStore) _localStore->beginBatch();
}

void StorageManagerLocalStore::closeBatch(bool abandoned) {
  if (!_localStore) return;
  // This runs from the destructor of StorageBatch, perhaps while another exception unwinds the
  // stack; an exception escaping there would end the program, so a failed batch end is only
  // logged.
  try {
    logPending(_localStore->endBatch(abandoned));
  } catch (const std::exception& error) {
    logSaveError(error);
  }
}

}  // namespace zandle::core::storage
