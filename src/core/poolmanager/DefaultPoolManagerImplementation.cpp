/*
 * Hands out and takes back reusable objects through pools looked up by a string id. Registering
 * stores an empty pool; a get refills it from its factory when no object is free, pops one and
 * calls its get hook. A return works the id out again from the object's run-time class and info,
 * calls the return hook and pushes the object. Pools keep no record of objects in use, so an
 * object that is never returned is simply forgotten by its pool.
 */
#include "core/poolmanager/DefaultPoolManagerImplementation.h"

#include <stdexcept>

#include "core/poolmanager/QualifiedClassName.h"
#include "core/poolmanager/exceptions/DuplicateItemInPoolError.h"
#include "core/poolmanager/exceptions/PoolNotRegistredError.h"

namespace zandle::core::poolmanager {

// Registration, lookup and return all build their key here, so they must agree on the form: "Ball"
// with info "red" gives "Ball_red", and "Ball" without info stays "Ball".
std::string DefaultPoolManagerImplementation::poolId(const std::string& objectType, const ObjectInfo& objectInfo) {
  return objectInfo ? objectType + "_" + *objectInfo : objectType;
}

void DefaultPoolManagerImplementation::registerObjectPool(const std::string& objectType, const ObjectInfo& objectInfo,
                                                          const std::shared_ptr<IObjectFactory>& factory,
                                                          int initialCapacity, int increment) {
  const std::string id = poolId(objectType, objectInfo);
  // Such a pool could never fill itself, and its first `getObject` would have nothing to hand out.
  if (increment < 1)
    throw std::invalid_argument("Pool with id=" + id + " needs an increment of at least 1, not " +
                                std::to_string(increment));
  if (!factory) throw std::invalid_argument("Pool with id=" + id + " needs a factory");
  // Objects still out from a replaced pool come back to the new one, because a return looks up the
  // id and not the pool they came from.
  pools_.put(id, std::make_shared<Pool>(objectType, objectInfo, factory, initialCapacity, increment));
}

void DefaultPoolManagerImplementation::registerObjectPoolMulti(const std::vector<std::string>& objectTypes,
                                                               const std::vector<ObjectInfo>& objectInfos,
                                                               const std::shared_ptr<IObjectFactory>& factory,
                                                               int initialCapacity, int increment) {
  // The checks see the same factory and increment for each pair, so a bad value throws on the
  // first pair, before a pool is stored. If either list is empty, nothing is registered or
  // checked.
  for (const auto& type : objectTypes)
    for (const auto& info : objectInfos) registerObjectPool(type, info, factory, initialCapacity, increment);
}

bool DefaultPoolManagerImplementation::isObjectPoolRegistered(const std::string& objectType,
                                                              const ObjectInfo& objectInfo) const {
  return pools_.has(poolId(objectType, objectInfo));
}

std::string DefaultPoolManagerImplementation::getObjectTypeForObject(const std::type_info& objectClass) const {
  return qualifiedClassName(objectClass);
}

std::shared_ptr<Pool> DefaultPoolManagerImplementation::findPool(const std::string& id) const {
  // Held by the caller, so that an object's own calls re-registering pools cannot free it under us.
  std::shared_ptr<Pool> pool = pools_.get(id);
  if (!pool) throw PoolNotRegistredError("Pool with id=" + id + " was not registred");
  return pool;
}

std::shared_ptr<IPoolable> DefaultPoolManagerImplementation::getObject(const std::string& objectType,
                                                                       const ObjectInfo& objectInfo) {
  const std::string id = poolId(objectType, objectInfo);
  std::shared_ptr<Pool> pool = findPool(id);
  if (pool->isEmpty()) {
    auto factory = pool->factory();
    // Nulls from the factory are skipped, not retried: with an increment of 3 and one null, two
    // objects are pushed, one goes out and one stays free.
    for (int i = 0; factory && i < pool->increment(); ++i)
      if (auto made = factory->createObject(pool->objectType(), pool->objectInfo())) pool->push(std::move(made));
    if (pool->isEmpty())
      throw std::runtime_error("Pool with id=" + id +
                               (factory ? " got no object from its factory" : " has lost its factory"));
  }
  std::shared_ptr<IPoolable> object = pool->pop();
  object->onGetFromPool();
  return object;
}

void DefaultPoolManagerImplementation::returnObject(const std::shared_ptr<IPoolable>& object) {
  if (!object) return;
  // Through a reference to a polymorphic class, typeid gives the run-time class, which is the name
  // the pool has to be registered under.
  const IPoolable& poolable = *object;
  // The lookup comes before the hook, so an object without a pool throws without having been
  // reset.
  std::shared_ptr<Pool> pool = findPool(poolId(qualifiedClassName(typeid(poolable)), object->getObjectInfo()));
  object->onReturnToPool();
  // Tested after the hook, so an object that its own reset has already returned is caught as well.
  // A second return therefore runs the hook again before it throws.
  if (pool->isFree(object.get())) throw DuplicateItemInPoolError("Instance already in pool. Duplication detected!");
  pool->push(object);
}

void DefaultPoolManagerImplementation::clear() {
  for (std::size_t i = 0; i < pools_.getKeysCount(); ++i) pools_.getValueAt(i)->clear();
}

}  // namespace zandle::core::poolmanager
