#pragma once

#include <memory>

#include "core/IApplicationContext.h"
#include "display/Sprite.h"
#include "game/IScreenFlow.h"
#include "game/gameplay/controller/IGameplayController.h"

namespace zandle::ui {

// Stands in for the screen flow until the screens land: while it is made it puts the in-game screen's
// board root on the display root and announces it; its state is always the gameplay state; once the
// game has started it does what Play, Yes and Begin would: resumes the stored game when one is on
// offer, then shows the in-game screen.
class GUIManager : public game::IScreenFlow {
 public:
  // Where the board root lies, in base units.
  static constexpr double BOARD_ROOT_X = 17;
  static constexpr double BOARD_ROOT_Y = 190;
  static constexpr const char* STATE_GAMEPLAY_START = "guiManager.fsm.state.GameplayStart";

  static std::shared_ptr<GUIManager> create(const std::shared_ptr<core::IApplicationContext>& context,
                                            const std::shared_ptr<display::Sprite>& sceneRoot,
                                            const std::shared_ptr<game::IGameplayController>& controller);
  // The maker that the configurator puts into the game parameters.
  static game::ScreenFlowFactory factory();

  bool isInGameplayState() const override { return true; }
  void gameStarted() override;

  const std::shared_ptr<display::Sprite>& boardRoot() const { return boardRoot_; }

 private:
  GUIManager(const std::shared_ptr<core::IApplicationContext>& context,
             const std::shared_ptr<display::Sprite>& sceneRoot);

  std::shared_ptr<core::IApplicationContext> context_;
  std::shared_ptr<display::Sprite> boardRoot_;
};

}  // namespace zandle::ui
