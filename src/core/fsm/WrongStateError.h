#pragma once

#include <stdexcept>
#include <string>

namespace zandle::core::fsm {

// The state machines' own error, apart from the module system's error of the same name.
class WrongStateError : public std::runtime_error {
 public:
  explicit WrongStateError(const std::string& message, int id = 0) : std::runtime_error(message), id_(id) {}
  int errorID() const { return id_; }

 private:
  int id_;
};

}  // namespace zandle::core::fsm
