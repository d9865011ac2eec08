/*
 * Resets placement, scale, rotation, alpha and visibility when an image leaves the pool, so
 * nothing from its last use shows.
 */
#include "game/gameplay/board/PoolableImage.h"

namespace zandle::game {

PoolableImage::PoolableImage(display::TexturePtr texture, std::string objectInfo)
    : Image(std::move(texture)), objectInfo_(std::move(objectInfo)) {
  setTouchable(false);
}

void PoolableImage::onGetFromPool() {
  setX(0);
  setY(0);
  setScaleX(1);
  setScaleY(1);
  setRotation(0);
  setAlpha(1);
  setVisible(true);
  setTouchable(false);
}

}  // namespace zandle::game
