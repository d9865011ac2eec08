#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/store/ILocalStore.h"

namespace zandle::platform::store {

// One instance per store file. A store keeps its values in memory, so two instances over one file
// would not see each other's writes; every opener of a name gets the instance already open while
// someone holds it.
class LocalStoreRegistry {
 public:
  // The store "<name>.db" in the folder (the user's data folder without one). Throws `LocalStoreError`
  // when it cannot be opened.
  static std::shared_ptr<ILocalStore> open(const std::string& name, const std::optional<std::string>& folder);
};

}  // namespace zandle::platform::store
