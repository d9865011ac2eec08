#pragma once

#include <memory>
#include <string>
#include <vector>

#include "baker/BakedAtlas.h"
#include "baker/Canvas.h"
#include "baker/Picture.h"

namespace zandle::tools {

// Renders pictures and lays them out on an atlas page: 2 px of clear padding between regions, each
// region's edge pixels extruded by 1 px so that scaled drawing does not bleed.
class AtlasBuilder {
 public:
  static std::unique_ptr<Canvas> render(const Picture& picture, int scale);

  // Packs the rendered pictures (parallel to `pictures`) and writes <folder>/<name>.png and .xml.
  static BakedAtlas write(const std::string& name, int set, const std::vector<const Picture*>& pictures,
                          const std::vector<std::unique_ptr<Canvas>>& rendered, const std::string& folder);

  static std::string descriptor(const BakedAtlas& atlas);
};

}  // namespace zandle::tools
