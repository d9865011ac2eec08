#pragma once

#include <string>
#include <vector>

namespace zandle::tools {

struct Region {
  std::string name;
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

// One written atlas page and its named rectangles, in pixels of its texture set.
struct BakedAtlas {
  std::string name;
  int set = 1;
  int width = 0;
  int height = 0;
  std::vector<Region> regions;
};

}  // namespace zandle::tools
