#pragma once

#include <stdexcept>

namespace zandle::core::crypto {

// A key, cipher name or input that the cipher cannot work with.
class CryptoError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace zandle::core::crypto
