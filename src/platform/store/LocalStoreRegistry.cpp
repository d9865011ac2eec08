/*
 * Maps the full path of a store file to a weak reference, so the registry itself keeps no store
 * open.
 */
#include "platform/store/LocalStoreRegistry.h"

#include <filesystem>
#include <map>
#include <mutex>

#include "platform/store/LocalStoreError.h"
#include "platform/store/SqliteLocalStore.h"

namespace zandle::platform::store {

std::shared_ptr<ILocalStore> LocalStoreRegistry::open(const std::string& name,
                                                      const std::optional<std::string>& folder) {
  static std::mutex mutex;
  static std::map<std::string, std::weak_ptr<ILocalStore>> open;
  if (!SqliteLocalStore::isPlainName(name))
    throw LocalStoreError("the store name \"" + name + "\" is not a plain name");
  const std::filesystem::path directory = folder ? std::filesystem::path(*folder) : SqliteLocalStore::defaultFolder();
  // Normalised, so two spellings of one folder, such as "a/../b" and "b", share a key.
  const std::string key =
      std::filesystem::absolute(directory / (name + SqliteLocalStore::FILE_EXTENSION)).lexically_normal().string();
  // Held until the new store is registered; otherwise two threads could each open the same file.
  std::lock_guard lock(mutex);
  if (auto existing = open[key].lock()) return existing;
  auto store = std::make_shared<SqliteLocalStore>(name, directory.string());
  open[key] = store;
  return store;
}

}  // namespace zandle::platform::store
