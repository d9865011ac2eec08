#pragma once

#include <cstddef>
#include <vector>

namespace zandle::core::crypto {

// A padding scheme, applied by the cipher before encrypting and removed after decrypting.
class IPad {
 public:
  virtual ~IPad() = default;
  virtual void pad(std::vector<unsigned char>& buffer) = 0;
  virtual void unpad(std::vector<unsigned char>& buffer) = 0;
  virtual void setBlockSize(std::size_t blockSize) = 0;
};

}  // namespace zandle::core::crypto
