#pragma once

#include "game/gameplay/powerup/BaseTilePowerupView.h"

namespace zandle::game {

// The bomb button of the in-game screen.
class BombTilePowerupView : public BaseTilePowerupView {
 public:
  using BaseTilePowerupView::BaseTilePowerupView;

 protected:
  display::ImagePtr createBackground() override;
  display::ImagePtr createDisabledState() override;
};

}  // namespace zandle::game
