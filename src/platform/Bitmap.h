#pragma once

#include <cstdint>
#include <vector>

namespace zandle::platform {

// Decoded pixels: `width` × `height` RGBA bytes, rows from the top, not premultiplied.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;
};

}  // namespace zandle::platform
