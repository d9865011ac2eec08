/*
 * Keeps an integer XORed with a per-object random mask, after wrapping any double to 32 bits.
 */
#include "core/crypto/utils/EncryptedInt.h"

#include <cmath>

namespace zandle::core::crypto {

EncryptedInt::EncryptedInt(double initialValue, const std::shared_ptr<platform::Random>& random)
    : mask_(toInt32((random->nextFraction() - 0.5) * 4294967296.0)) {
  setValue(initialValue);
}

void EncryptedInt::setValue(double value) { word_ = toInt32(value) ^ mask_; }

std::int32_t EncryptedInt::toInt32(double value) {
  if (!std::isfinite(value)) return 0;
  const double wrapped = std::fmod(std::trunc(value), 4294967296.0);  // exact, in (-2^32, 2^32)
  // Goes through 64 bits because converting a negative double straight to unsigned is undefined;
  // -1 becomes 4294967295, then -1 again.
  const auto bits = static_cast<std::uint32_t>(static_cast<std::int64_t>(wrapped));
  return static_cast<std::int32_t>(bits);
}

}  // namespace zandle::core::crypto
