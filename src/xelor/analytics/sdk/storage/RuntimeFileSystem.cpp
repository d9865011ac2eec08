/*
 * Implements the analytics store on a local store obtained from the opener, or on an in-memory one
 * when opening or the first flush throws. The constructor runs initialize, so the other methods
 * can rely on a store being set. Saving and flushing go through write, which absorbs standard
 * exceptions, so a failed device write does not reach the caller. Removing a single name does not
 * write by itself; a later write carries the deletion to the device.
 */
#include "xelor/analytics/sdk/storage/RuntimeFileSystem.h"

#include <exception>

#include "core/common/Logger.h"
#include "platform/store/InMemoryLocalStore.h"
#include "platform/store/LocalStoreRegistry.h"

namespace zandle::xelor::analytics::sdk {

using platform::store::ILocalStore;

RuntimeFileSystem::RuntimeFileSystem(const std::string& name, Opener opener) : opener_(std::move(opener)) {
  initialize(name);
}

RuntimeFileSystem::Opener RuntimeFileSystem::registryOpener(std::optional<std::string> folder) {
  // The lambda owns its copy of the folder, so the opener can be kept and called again by a later
  // initialize.
  return [folder = std::move(folder)](const std::string& name) {
    return platform::store::LocalStoreRegistry::open(name, folder);
  };
}

void RuntimeFileSystem::useMemory(const std::string& reason) {
  core::Logger::log("Warning! The analytics store ", name_, " is kept in memory for this run: ", reason);
  store_ = std::make_shared<platform::store::InMemoryLocalStore>();
  inMemory_ = true;
}

void RuntimeFileSystem::initialize(const std::string& name) {
  name_ = name;
  // Reset first, so that a repeated initialize can leave the in-memory mode.
  inMemory_ = false;
  try {
    // A missing opener and a null result both end in the same fallback as an opener that throws.
    store_ = opener_ ? opener_(name) : nullptr;
    if (!store_) throw std::runtime_error("no store");
    // A pending answer means the disk is full: the store keeps what it could not write.
    store_->flush();
  } catch (const std::exception& error) {
    useMemory(error.what());
  }
}

void RuntimeFileSystem::write() {
  try {
    store_->flush();
  } catch (const std::exception&) {
    // The value stays in the store's memory and goes with the next write that succeeds.
  }
}

std::vector<EventMessage> RuntimeFileSystem::loadStorage() {
  std::vector<EventMessage> messages;
  bool removed = false;
  for (const std::string& key : store_->keys()) {
    // These names share the store with the messages, so they must be neither read as messages nor
    // removed as damaged ones.
    if (key == USER_ID || key == DEVICE_ID || key == LOG) continue;
    const ILocalStore::Value* value = store_->getValue(key);
    // Values that are not objects are skipped but left in place; only an object that fromJson
    // rejects is removed.
    if (!value || !value->is_object()) continue;
    std::optional<EventMessage> message = EventMessage::fromJson(nlohmann::ordered_json(*value));
    if (message) {
      messages.push_back(std::move(*message));
      continue;
    }
    // Damaged: removed, so that it does not come back at every start.
    core::Logger::trace("RuntimeFileSystem => loadStorage :: removed a damaged message under " + key);
    store_->removeValue(key);
    removed = true;
  }
  if (removed) write();
  return messages;
}

void RuntimeFileSystem::saveData(const std::string& name, const Value& value) {
  store_->setValue(name, ILocalStore::Value(value));
  write();
}

void RuntimeFileSystem::addData(const std::string& name, const Value& value) {
  std::string text;
  if (const ILocalStore::Value* stored = store_->getValue(name); stored && stored->is_string()) {
    text = stored->get<std::string>();
  }
  // Adding {"a":1} and then 2 leaves the text {"a":1}2. The replace handler substitutes invalid
  // UTF-8, where the default one would throw.
  text += value.dump(-1, ' ', false, Value::error_handler_t::replace);
  saveData(name, text);
}

std::optional<IFileSystem::Value> RuntimeFileSystem::loadData(const std::string& name) {
  const ILocalStore::Value* value = store_->getValue(name);
  if (!value) return std::nullopt;
  return Value(*value);
}

void RuntimeFileSystem::clearData(const std::optional<std::string>& name) {
  if (!name) {
    clear();
    return;
  }
  store_->removeValue(*name);
}

IFileSystem::Value RuntimeFileSystem::loadOrSetDefaultData(const std::string& name, const Value& defaultValue) {
  if (auto value = loadData(name)) return *value;
  // Saved at once, so the next call finds this value even if it passes another default.
  saveData(name, defaultValue);
  return defaultValue;
}

void RuntimeFileSystem::clear() {
  try {
    store_->clear();
  } catch (const std::exception&) {
    // Cleared in memory; the device follows with the next write that succeeds.
  }
}

void RuntimeFileSystem::flush() { write(); }

std::size_t RuntimeFileSystem::size() const {
  std::size_t bytes = 0;
  for (const std::string& key : store_->keys()) {
    // The text abc under the key k adds 1 + 5 = 6 bytes, since the dumped value includes its
    // quotes.
    if (const ILocalStore::Value* value = store_->getValue(key)) bytes += key.size() + value->dump().size();
  }
  return bytes;
}

void RuntimeFileSystem::destroy() {
  // Only this object's reference is given up; other holders of the old store keep it.
  store_ = std::make_shared<platform::store::InMemoryLocalStore>();
  inMemory_ = true;
}

}  // namespace zandle::xelor::analytics::sdk
