#pragma once

#include <stdexcept>

namespace zandle::platform::store {

// The local store could not be opened, read or written.
class LocalStoreError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace zandle::platform::store
