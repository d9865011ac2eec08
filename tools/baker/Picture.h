#pragma once

#include <cairo.h>

#include <cstdio>
#include <functional>
#include <string>

namespace zandle::tools {

// One named picture: its 1x size and a drawing in 1x units. At texture set 2 the same drawing is
// rendered at twice the pixels, so every 2x picture is exactly double its 1x size.
struct Picture {
  std::string name;
  int width = 0;
  int height = 0;
  std::function<void(cairo_t*)> draw;
  std::string atlas1;  // the atlas holding it at texture set 1
  std::string atlas2;  // ... and at texture set 2
};

// The name of a clip's frame: the prefix and a four-digit index, as "tileMatchAnimation0001".
inline std::string frameName(const std::string& prefix, int index) {
  char digits[8];
  std::snprintf(digits, sizeof digits, "%04d", index);
  return prefix + digits;
}

}  // namespace zandle::tools
