#pragma once

#include <memory>
#include <string>

#include "core/poolmanager/IPoolable.h"

namespace zandle::core::poolmanager {

// Makes the objects of the pools it was registered for; gives null for a pool it does not know.
class IObjectFactory {
 public:
  virtual ~IObjectFactory() = default;
  virtual std::shared_ptr<IPoolable> createObject(const std::string& objectType, const ObjectInfo& objectInfo) = 0;
};

}  // namespace zandle::core::poolmanager
