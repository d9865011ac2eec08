#pragma once

#include <string>
#include <vector>

#include "baker/BakedAtlas.h"
#include "baker/Picture.h"

namespace zandle::tools {

// A review page per texture set: every picture with its name, and a sample line of every font.
class ContactSheet {
 public:
  static void write(const std::string& folder, const std::vector<Picture>& pictures,
                    const std::vector<BakedAtlas>& atlases, const std::string& assetsRoot);
};

}  // namespace zandle::tools
