#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zandle::core::crypto {

// Standard Base64 with "=" padding.
class Base64 {
 public:
  static std::string encode(std::span<const unsigned char> bytes);
  // Throws `CryptoError` for anything but whole, padded groups of the standard alphabet.
  static std::vector<unsigned char> decode(std::string_view text);
};

}  // namespace zandle::core::crypto
