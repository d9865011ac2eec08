#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "display/Texture.h"

namespace zandle::core::assets {

// A frame list kept for one prefix, with the names of the atlases that contributed to it.
class CachedTexturesObject {
 public:
  std::set<std::string> textureAtlasNames;
  std::shared_ptr<const std::vector<display::TexturePtr>> cachedTextures;
};

}  // namespace zandle::core::assets
