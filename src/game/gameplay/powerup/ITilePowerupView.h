#pragma once

#include <memory>

#include "game/gameplay/powerup/IPowerupView.h"
#include "game/gameplay/powerup/ITilePowerupViewController.h"

namespace zandle::game {

// A power-up button whose power-up is dragged onto a tile.
class ITilePowerupView : public virtual IPowerupView {
 public:
  // Held weakly: the screen that owns the button is its controller.
  virtual void setController(std::weak_ptr<ITilePowerupViewController> controller) = 0;
};

}  // namespace zandle::game
