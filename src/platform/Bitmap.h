#pragma once

#include <cstdint>
#include <vector>

namespace zandle::platform {

// A decoded picture: RGBA, four bytes per pixel, rows from the top, no padding between rows.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;
};

}  // namespace zandle::platform
