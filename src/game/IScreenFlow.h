#pragma once

#include <functional>
#include <memory>

namespace zandle::core {
class IApplicationContext;
}
namespace zandle::display {
class Sprite;
}

namespace zandle::game {

class IGameplayController;

// What the game object needs of the screen flow, which lives above the game and is made through a
// factory that the configurator puts into the game parameters.
class IScreenFlow {
 public:
  virtual ~IScreenFlow() = default;

  // Whether the flow is in its gameplay state ("guiManager.fsm.state.GameplayStart"): only then do the
  // app's pauses reach the controller.
  virtual bool isInGameplayState() const = 0;
  // Called once the game object has started the game.
  virtual void gameStarted() {}
};

using ScreenFlowFactory = std::function<std::shared_ptr<IScreenFlow>(
    const std::shared_ptr<core::IApplicationContext>& context, const std::shared_ptr<display::Sprite>& sceneRoot,
    const std::shared_ptr<IGameplayController>& controller)>;

}  // namespace zandle::game
