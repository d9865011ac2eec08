#include "game/Game.h"

namespace zandle::game {

void Game::updateLogic(double) { ++logicSteps_; }
void Game::render(double) {}

}  // namespace zandle::game
