#pragma once

#include <memory>

#include "core/game/BaseGame.h"
#include "game/IScreenFlow.h"
#include "game/gameplay/controller/GamePlayController.h"

namespace zandle::core::app {
class IScreenResolutionResolver;
}

namespace zandle::game {

// The word game: it builds the settings, the gameplay controller and the screen flow, forwards the
// loop's steps to the controller, and passes the app's pauses on to it only in the gameplay state.
class Game : public core::game::BaseGame {
 public:
  // The screen flow's maker (a `ScreenFlowFactory`), put into the game parameters by the configurator,
  // and the controller's parts (a `std::shared_ptr<IGameplayPartsFactory>`; the real ones by default).
  static constexpr const char* PARAM_SCREEN_FLOW_FACTORY = "game.parameter.screenFlowFactory";
  static constexpr const char* PARAM_GAMEPLAY_PARTS = "game.parameter.gameplayParts";
  static constexpr const char* BACKGROUND_TILE = "gamePanelBackgroundTile";
  static constexpr const char* BACKGROUND_MASK = "bgMask";

  // When "settings.xml" or the word list has not been loaded or is wrong, the game does not start: one
  // soft fault, and the game object stays empty.
  explicit Game(const util::Dictionary& parameters);

  void start() override;
  void pause() override;
  void resume() override;
  void updateLogic(double dT) override;
  void render(double phase) override;
  void destroy() override;

  const std::shared_ptr<GamePlayController>& controller() const { return controller_; }
  const std::shared_ptr<IScreenFlow>& screenFlow() const { return screenFlow_; }
  const std::shared_ptr<const setting::GameSettings>& settings() const { return settings_; }
  long logicSteps() const { return logicSteps_; }

 private:
  void build(const util::Dictionary& parameters);
  bool inGameplayState() const { return screenFlow_ && screenFlow_->isInGameplayState(); }

  std::shared_ptr<core::app::IScreenResolutionResolver> resolver_;
  std::shared_ptr<const setting::GameSettings> settings_;
  std::shared_ptr<GamePlayController> controller_;
  std::shared_ptr<IScreenFlow> screenFlow_;
  long logicSteps_ = 0;
};

}  // namespace zandle::game
