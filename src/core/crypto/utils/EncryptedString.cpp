#include "core/crypto/utils/EncryptedString.h"

#include <openssl/crypto.h>

#include <cmath>
#include <utility>

namespace zandle::core::crypto {

EncryptedString::EncryptedString(const std::string& initialValue, std::shared_ptr<platform::Random> random)
    : random_(std::move(random)) {
  setValue(initialValue);
}

EncryptedString::~EncryptedString() { OPENSSL_cleanse(masked_.data(), masked_.size()); }

void EncryptedString::setValue(const std::string& value) {
  marker_ = static_cast<int>(std::floor(random_->nextFraction() * 10000 + 1));
  const std::string marker = std::to_string(marker_);
  // Reversed byte by byte: reversing again gives back any text, whatever its encoding. Built in place,
  // so that no temporary copy of the text is freed uncleared.
  std::string masked;
  masked.reserve(value.size() + 2 * marker.size());
  masked.append(marker);
  // One byte at a time: appending a reversed range goes through a temporary string.
  for (auto byte = value.rbegin(); byte != value.rend(); ++byte) masked.push_back(*byte);
  masked.append(marker);
  OPENSSL_cleanse(masked_.data(), masked_.size());
  masked_ = std::move(masked);
}

std::string EncryptedString::value() const {
  const std::size_t markerLength = std::to_string(marker_).size();
  // Read straight from the masked copy: no temporary holds the text.
  return std::string(masked_.rbegin() + static_cast<std::ptrdiff_t>(markerLength),
                     masked_.rend() - static_cast<std::ptrdiff_t>(markerLength));
}

}  // namespace zandle::core::crypto
