#pragma once

#include <string>
#include <vector>

namespace zandle::tools {

struct PackRect {
  std::string name;
  int width = 0;
  int height = 0;
  int x = 0;
  int y = 0;
};

// Skyline packing of padded rectangles into one page sized to its content.
class AtlasPacker {
 public:
  static constexpr int MAX_SIDE = 4096;

  // Places every rectangle; returns the page size. Throws when they do not fit in MAX_SIDE.
  static std::pair<int, int> pack(std::vector<PackRect>& rects, const std::string& atlasName);

 private:
  static bool packInWidth(std::vector<PackRect>& rects, int width, int& height);
};

}  // namespace zandle::tools
