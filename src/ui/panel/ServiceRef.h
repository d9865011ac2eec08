#pragma once

#include <memory>

namespace zandle::ui::panel {

// A screen's hold on a service: weak, since screens lie in the display tree, which outlives the
// context and its modules at shutdown, and a service must go with its module. Used like a pointer
// (`ref->call()` holds the service for the call); test it first, as a service may be absent.
template <class T>
class ServiceRef {
 public:
  ServiceRef() = default;
  ServiceRef(const std::shared_ptr<T>& service) : service_(service) {}  // NOLINT: reads as the pointer it was

  explicit operator bool() const { return !service_.expired(); }
  std::shared_ptr<T> operator->() const { return service_.lock(); }
  std::shared_ptr<T> lock() const { return service_.lock(); }
  operator std::shared_ptr<T>() const { return service_.lock(); }  // NOLINT: passes on as the service

 private:
  std::weak_ptr<T> service_;
};

}  // namespace zandle::ui::panel
