#pragma once

#include "core/game/BaseGame.h"

namespace zandle::game {

// The word game. Until the gameplay lands it only keeps the pause flag and counts its steps.
class Game : public core::game::BaseGame {
 public:
  explicit Game(const util::Dictionary& parameters) : BaseGame(parameters) {}

  void updateLogic(double dT) override;
  void render(double phase) override;
  long logicSteps() const { return logicSteps_; }

 private:
  long logicSteps_ = 0;
};

}  // namespace zandle::game
