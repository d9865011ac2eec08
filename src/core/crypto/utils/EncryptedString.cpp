#include "core/crypto/utils/EncryptedString.h"

#include <cmath>

namespace zandle::core::crypto {

EncryptedString::EncryptedString(const std::string& initialValue, std::shared_ptr<platform::Random> random)
    : random_(std::move(random)) {
  setValue(initialValue);
}

void EncryptedString::setValue(const std::string& value) {
  marker_ = static_cast<int>(std::floor(random_->nextFraction() * 10000 + 1));
  const std::string marker = std::to_string(marker_);
  // Reversed byte by byte: reversing again gives back any text, whatever its encoding.
  masked_ = marker + std::string(value.rbegin(), value.rend()) + marker;
}

std::string EncryptedString::value() const {
  const std::size_t markerLength = std::to_string(marker_).size();
  const std::string middle = masked_.substr(markerLength, masked_.size() - 2 * markerLength);
  return std::string(middle.rbegin(), middle.rend());
}

}  // namespace zandle::core::crypto
