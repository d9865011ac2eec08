#include "ui/panel/GamePanel.h"

#include "display/Sprite.h"

namespace zandle::ui::panel {

void GamePanel::assetsLoaded() {
  BasePanel::assetsLoaded();
  if (isDisposed() || boardRoot_) return;
  boardRoot_ = std::make_shared<display::Sprite>();
  boardRoot_->setX(mri(BOARD_ROOT_X));
  boardRoot_->setY(mri(BOARD_ROOT_Y));
  addChild(boardRoot_);
}

}  // namespace zandle::ui::panel
