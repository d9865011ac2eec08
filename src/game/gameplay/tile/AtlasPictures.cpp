/*
 * Looks up pictures by name and wraps them in images. A null atlas gives a null texture, which is
 * logged and still wrapped, so callers get an image object either way.
 */
#include "game/gameplay/tile/AtlasPictures.h"

#include "core/common/ErrorLog.h"

namespace zandle::game {

display::TexturePtr AtlasPictures::texture(const std::shared_ptr<display::TextureAtlas>& atlas,
                                           const std::string& name) {
  return atlas ? atlas->getTexture(name) : nullptr;
}

display::ImagePtr AtlasPictures::image(display::TexturePtr texture, const std::string& name) {
  if (!texture) core::ErrorLog::add("picture not found, name = " + name);
  return std::make_shared<display::Image>(std::move(texture));
}

}  // namespace zandle::game
