/*
 * Declares the pool manager that keeps its pools in one map keyed by pool id. A pool must be
 * registered before objects are fetched from it or returned to it, and registering the same id
 * again replaces it.
 */
#pragma once

#include <memory>
#include <string>

#include "core/poolmanager/IPoolManager.h"
#include "core/poolmanager/Pool.h"
#include "util/SimpleMap.h"

namespace zandle::core::poolmanager {

class DefaultPoolManagerImplementation : public IPoolManager {
 public:
  // The defaults repeat those of the interface, because C++ takes default arguments from the
  // static type of the call; keep both in step.
  void registerObjectPool(const std::string& objectType, const ObjectInfo& objectInfo,
                          const std::shared_ptr<IObjectFactory>& factory, int initialCapacity = 0,
                          int increment = 1) override;
  void registerObjectPoolMulti(const std::vector<std::string>& objectTypes, const std::vector<ObjectInfo>& objectInfos,
                               const std::shared_ptr<IObjectFactory>& factory, int initialCapacity = 0,
                               int increment = 1) override;
  bool isObjectPoolRegistered(const std::string& objectType, const ObjectInfo& objectInfo) const override;
  std::string getObjectTypeForObject(const std::type_info& objectClass) const override;
  std::shared_ptr<IPoolable> getObject(const std::string& objectType,
                                       const ObjectInfo& objectInfo = std::nullopt) override;
  void returnObject(const std::shared_ptr<IPoolable>& object) override;

  // Every pool forgets its free objects; the pools stay registered.
  void clear();

  static std::string poolId(const std::string& objectType, const ObjectInfo& objectInfo);

 private:
  // Gives a pool or throws, so callers need no null check.
  std::shared_ptr<Pool> findPool(const std::string& id) const;

  // Shared pointers let a running get or return keep its pool after the map entry is replaced.
  util::SimpleMap<std::shared_ptr<Pool>> pools_;
};

}  // namespace zandle::core::poolmanager
