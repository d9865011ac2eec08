/*
 * Supplies the bomb button's enabled and disabled pictures from the atlas.
 */
#include "game/gameplay/powerup/BombTilePowerupView.h"

#include "game/gameplay/tile/AtlasPictures.h"

namespace zandle::game {

display::ImagePtr BombTilePowerupView::createBackground() {
  // Without a texture manager a null texture is passed on, along with the picture's name.
  return AtlasPictures::image(textureManager_ ? textureManager_->getTextureInAtlas("BombPowerup") : nullptr,
                              "BombPowerup");
}

display::ImagePtr BombTilePowerupView::createDisabledState() {
  return AtlasPictures::image(textureManager_ ? textureManager_->getTextureInAtlas("BombPowerupDisabled") : nullptr,
                              "BombPowerupDisabled");
}

}  // namespace zandle::game
