#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "platform/Bitmap.h"

namespace zandle::platform {

// Decodes a picture (PNG, JPEG, GIF) held in memory into an RGBA bitmap.
class ImageDecoder {
 public:
  // Null when the bytes are not a picture this build can decode; `error` then says why.
  static std::shared_ptr<Bitmap> decode(std::span<const std::uint8_t> bytes, std::string* error = nullptr);
};

}  // namespace zandle::platform
