/*
 * Stores the free objects of one pool together with what a refill needs: type, info, factory and
 * increment. The vector owns the objects and the set holds their addresses, so each change must
 * touch both. Neither push nor pop checks its precondition: the caller tests isFree before
 * returning an object and isEmpty before taking one.
 */
#pragma once

#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "core/poolmanager/IObjectFactory.h"
#include "core/poolmanager/IPoolable.h"

namespace zandle::core::poolmanager {

// One pool: its free objects as a stack (the last one freed goes out first) with a set of them by
// identity against double returns.
class Pool {
 public:
  Pool(std::string objectType, ObjectInfo objectInfo, std::weak_ptr<IObjectFactory> factory, int initialCapacity,
       int increment)
      : objectType_(std::move(objectType)),
        objectInfo_(std::move(objectInfo)),
        factory_(std::move(factory)),
        initialCapacity_(initialCapacity),
        increment_(increment) {}

  const std::string& objectType() const { return objectType_; }
  const ObjectInfo& objectInfo() const { return objectInfo_; }
  int initialCapacity() const { return initialCapacity_; }
  int increment() const { return increment_; }

  bool isEmpty() const { return objects_.empty(); }
  bool isFree(const IPoolable* object) const { return objectsSet_.count(object) != 0; }
  // Null once the factory is gone; otherwise the result keeps it alive while the caller uses it.
  std::shared_ptr<IObjectFactory> factory() const { return factory_.lock(); }

  void push(std::shared_ptr<IPoolable> object) {
    // The address is read before the move below, which leaves the parameter null.
    objectsSet_.insert(object.get());
    objects_.push_back(std::move(object));
  }
  std::shared_ptr<IPoolable> pop() {
    // Calling back on an empty vector is undefined behaviour, so the pool must hold an object
    // here.
    std::shared_ptr<IPoolable> object = std::move(objects_.back());
    objects_.pop_back();
    objectsSet_.erase(object.get());
    return object;
  }
  void clear() {
    objects_.clear();
    objectsSet_.clear();
  }

 private:
  std::vector<std::shared_ptr<IPoolable>> objects_;
  std::unordered_set<const IPoolable*> objectsSet_;
  std::string objectType_;
  ObjectInfo objectInfo_;
  std::weak_ptr<IObjectFactory> factory_;
  int initialCapacity_;  // recorded only: a pool starts empty
  int increment_;
};

}  // namespace zandle::core::poolmanager
