#pragma once

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "core/IService.h"
#include "core/poolmanager/IObjectFactory.h"
#include "core/poolmanager/IPoolable.h"

namespace zandle::core::poolmanager {

// Pools of reusable objects, each named by an object type and an optional info (the id is the type,
// then "_" and the info when there is one). A pool fills itself through its factory when it runs
// empty and hands out the object freed last first.
//
// A pool does not keep its factory alive: the factory is, as a rule, the pool's owner. A pool whose
// factory is gone, or makes nothing, raises a plain error from `getObject` instead of handing out null.
class IPoolManager : public virtual core::IService {
 public:
  static constexpr const char* QUALIFIED_NAME = "zandle.core.poolmanager.IPoolManager";

  // Makes a new, empty pool, replacing one of the same id. An increment below 1 is refused.
  virtual void registerObjectPool(const std::string& objectType, const ObjectInfo& objectInfo,
                                  const std::shared_ptr<IObjectFactory>& factory, int initialCapacity = 0,
                                  int increment = 1) = 0;
  // One pool for each type and info, types in the outer loop.
  virtual void registerObjectPoolMulti(const std::vector<std::string>& objectTypes,
                                       const std::vector<ObjectInfo>& objectInfos,
                                       const std::shared_ptr<IObjectFactory>& factory, int initialCapacity = 0,
                                       int increment = 1) = 0;
  virtual bool isObjectPoolRegistered(const std::string& objectType, const ObjectInfo& objectInfo) const = 0;
  // The object type of a class or of an object: pass typeid(T) or typeid(object).
  virtual std::string getObjectTypeForObject(const std::type_info& objectClass) const = 0;
  // Throws PoolNotRegistredError when no pool has that id.
  virtual std::shared_ptr<IPoolable> getObject(const std::string& objectType,
                                               const ObjectInfo& objectInfo = std::nullopt) = 0;
  // Null is ignored. Throws PoolNotRegistredError when the object names no pool, and
  // DuplicateItemInPoolError when it is free already.
  virtual void returnObject(const std::shared_ptr<IPoolable>& object) = 0;
};

}  // namespace zandle::core::poolmanager
