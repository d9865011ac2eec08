#pragma once

#include <memory>

#include "core/IApplicationContext.h"
#include "core/game/IGameObject.h"
#include "util/Dictionary.h"

namespace zandle::display {
class Sprite;
}

namespace zandle::core::game {

// The game parameter dictionary gives the context and the display root; `start` and `resume` clear
// the pause flag, `pause` sets it.
class BaseGame : public IGame {
 public:
  explicit BaseGame(const util::Dictionary& parameters);

  void initialize() override {}
  void start() override { _isPaused = false; }
  void pause() override { _isPaused = true; }
  void resume() override { _isPaused = false; }
  bool isPaused() const override { return _isPaused; }
  void updateLogic(double) override {}
  void render(double) override {}
  void destroy() override {}

 protected:
  std::shared_ptr<IApplicationContext> _context;
  std::shared_ptr<display::Sprite> _sceneRoot;
  bool _isPaused = false;
};

}  // namespace zandle::core::game
