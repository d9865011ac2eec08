#pragma once

#include <memory>

#include "ui/panel/BasePanel.h"

namespace zandle::setting {
class GameSettings;
}

namespace zandle::ui::panel {

// The in-game screen: for now the board root the board views go on, and what the flow asks of it.
// It has no overlay and sends no page view.
class GamePanel : public BasePanel {
 public:
  // Where the board root sits, in design units.
  static constexpr double BOARD_ROOT_X = 17;
  static constexpr double BOARD_ROOT_Y = 190;

  explicit GamePanel(core::IApplicationContext* context) : BasePanel(context, false) {}

  const std::shared_ptr<display::Sprite>& getBoardRoot() const { return boardRoot_; }
  const std::shared_ptr<const setting::GameSettings>& gameSettings() const { return gameSettings_; }
  void setGameSettings(std::shared_ptr<const setting::GameSettings> value) { gameSettings_ = std::move(value); }
  // Readies the screen for a new game.
  void reset() {}
  virtual bool isAchievementPanelShown() const { return false; }
  bool hasNewAchievements() const { return false; }

 protected:
  void assetsLoaded() override;

 private:
  std::shared_ptr<display::Sprite> boardRoot_;
  std::shared_ptr<const setting::GameSettings> gameSettings_;
};

}  // namespace zandle::ui::panel
