#pragma once

#include <memory>

#include "core/crypto/utils/EncryptedInt.h"
#include "ui/panel/PopupLayoutPanel.h"

namespace zandle::ui::panel {

// Asks whether to abandon the game in play: Yes forgets the stored game, reports the gameplay quit and
// restarts; No goes back to the pause menu. It answers once.
class ExitConfirmationPanel : public PopupLayoutPanel {
 public:
  explicit ExitConfirmationPanel(core::IApplicationContext* context) : PopupLayoutPanel(context) {}

  // The game score to report; 0 until set.
  int score() const { return score_.value(); }
  void setScore(int value) { score_.setValue(value); }
  // The level to report; 0 until set.
  int currentLevelNum() const { return currentLevelNum_; }
  void setCurrentLevelNum(int value) { currentLevelNum_ = value; }

  const std::shared_ptr<display::Button>& yesButton() const { return yesButton_; }
  const std::shared_ptr<display::Button>& noButton() const { return noButton_; }

  void dispose() override;

 protected:
  void open() override;
  void assetsLoaded() override;

 private:
  void onYes();
  void onNo();

  core::crypto::EncryptedInt score_;
  int currentLevelNum_ = 0;
  std::shared_ptr<display::Button> yesButton_, noButton_;
};

}  // namespace zandle::ui::panel
