/*
 * Reports the return of an object that its pool already holds as free, with a numeric id that
 * defaults to 0.
 */
#pragma once

#include <stdexcept>
#include <string>

namespace zandle::core::poolmanager {

class DuplicateItemInPoolError : public std::runtime_error {
 public:
  explicit DuplicateItemInPoolError(const std::string& message, int id = 0) : std::runtime_error(message), id_(id) {}
  int errorID() const { return id_; }

 private:
  int id_;
};

}  // namespace zandle::core::poolmanager
