#pragma once

#include <stdexcept>

namespace zandle::core::localization {

// An object used before its initialisation has finished.
class UninitializedError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

}  // namespace zandle::core::localization
