#pragma once

#include <string>
#include <vector>

#include "baker/Picture.h"

namespace zandle::tools {

// The loading screen's six pictures per texture set, written as C++ byte arrays of PNG files.
class PreloaderPictures {
 public:
  static std::vector<Picture> pictures();
  static void write(const std::string& folder);
};

}  // namespace zandle::tools
