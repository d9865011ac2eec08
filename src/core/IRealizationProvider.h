/*
 * Interface of a name-to-service registry. Its templates take the name from T::QUALIFIED_NAME and
 * put the casts around the string-keyed virtual methods, so callers work with typed pointers.
 */
#pragma once

#include <memory>
#include <string>

#include "core/IService.h"

namespace zandle::core {

class IApplicationContext;

// The fallback registry of services by qualified interface name.
class IRealizationProvider {
 public:
  virtual ~IRealizationProvider() = default;

  virtual void init(IApplicationContext* context) = 0;
  virtual std::shared_ptr<IService> getRealizationByName(const std::string& qualifiedName) = 0;
  virtual void addRealizationByName(const std::string& qualifiedName, std::shared_ptr<IService> service) = 0;
  virtual void clear() = 0;

  template <class T>
  std::shared_ptr<T> getRealization() {
    // A static downcast is impossible from a virtual base; the dynamic one gives null when the
    // name is unknown or the service is not a T.
    return std::dynamic_pointer_cast<T>(getRealizationByName(T::QUALIFIED_NAME));
  }
  template <class T>
  void addRealization(std::shared_ptr<T> service) {
    addRealizationByName(T::QUALIFIED_NAME, std::static_pointer_cast<IService>(std::move(service)));
  }
};

}  // namespace zandle::core
