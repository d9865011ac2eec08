#pragma once

#include <memory>

#include "game/gameplay/powerup/BasePowerupView.h"
#include "game/gameplay/powerup/ITilePowerupView.h"

namespace zandle::game {

// A power-up button that reports the start, the moves and the end of a touch on it to its
// controller, which decides everything else (a disabled button reports too).
class BaseTilePowerupView : public BasePowerupView, public ITilePowerupView {
 public:
  using BasePowerupView::BasePowerupView;

  void setController(std::weak_ptr<ITilePowerupViewController> controller) override {
    controller_ = std::move(controller);
  }

 protected:
  void onTouch(display::TouchEvent& event) override;

 private:
  std::weak_ptr<ITilePowerupViewController> controller_;
};

}  // namespace zandle::game
