#pragma once

#include <cstdint>
#include <memory>

#include "platform/Random.h"

namespace zandle::core::crypto {

// A 32-bit signed integer kept in memory only XOR a mask drawn when the object is made, so that the
// plain score is never in memory for a memory scanner to find.
class EncryptedInt {
 public:
  explicit EncryptedInt(double initialValue = 0,
                        const std::shared_ptr<platform::Random>& random = platform::Random::standard());

  std::int32_t value() const { return word_ ^ mask_; }
  // A fraction is cut off and a larger number wraps at 32 bits; not-a-number and the infinities give 0.
  void setValue(double value);

  // Converts as the original runtime's 32-bit integer conversion does.
  static std::int32_t toInt32(double value);

 private:
  std::int32_t mask_;
  std::int32_t word_ = 0;
};

}  // namespace zandle::core::crypto
