#pragma once

#include "core/crypto/IPad.h"

namespace zandle::core::crypto {

// Adds and removes nothing: the caller fills the buffer to whole blocks itself.
class NullPad final : public IPad {
 public:
  void pad(std::vector<unsigned char>&) override {}
  void unpad(std::vector<unsigned char>&) override {}
  void setBlockSize(std::size_t) override {}
};

}  // namespace zandle::core::crypto
