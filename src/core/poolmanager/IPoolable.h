#pragma once

#include <optional>
#include <string>

namespace zandle::core::poolmanager {

// The info text of a pool; none when the pool is named by its object type alone.
using ObjectInfo = std::optional<std::string>;

// An object that lives in a pool. Its pool is found again from its exact class and `getObjectInfo`,
// so both must match the pool its factory made it for.
class IPoolable {
 public:
  virtual ~IPoolable() = default;
  virtual ObjectInfo getObjectInfo() const = 0;
  // Resets the object: whatever it still holds must not leak into its next use.
  virtual void onReturnToPool() = 0;
  virtual void onGetFromPool() = 0;
};

}  // namespace zandle::core::poolmanager
