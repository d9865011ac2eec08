#pragma once

#include <memory>
#include <string>

#include "display/Image.h"
#include "display/TextureAtlas.h"

namespace zandle::game {

// Pictures of the game's views. A picture that no atlas holds becomes an image that draws nothing,
// reported once as a soft fault naming it: a missing optional picture must not take the game down.
class AtlasPictures {
 public:
  static display::TexturePtr texture(const std::shared_ptr<display::TextureAtlas>& atlas, const std::string& name);
  // The image of a texture found under `name`; one soft fault when there is none.
  static display::ImagePtr image(display::TexturePtr texture, const std::string& name);
  static display::ImagePtr image(const std::shared_ptr<display::TextureAtlas>& atlas, const std::string& name) {
    return image(texture(atlas, name), name);
  }
};

}  // namespace zandle::game
