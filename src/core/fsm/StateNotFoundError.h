/*
 * Carries a message for `what()` and a numeric id, which is zero unless the thrower gives one.
 */
#pragma once

#include <stdexcept>
#include <string>

namespace zandle::core::fsm {

class StateNotFoundError : public std::runtime_error {
 public:
  explicit StateNotFoundError(const std::string& message, int id = 0) : std::runtime_error(message), id_(id) {}
  int errorID() const { return id_; }

 private:
  int id_;
};

}  // namespace zandle::core::fsm
