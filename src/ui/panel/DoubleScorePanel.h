#pragma once

#include <memory>

#include "platform/Timer.h"
#include "ui/panel/PopupLayoutPanel.h"

namespace zandle::display {
class Image;
}

namespace zandle::ui::panel {

// Celebrates a wiped board: shows the level score as it was, flies in the doubling sign, then counts
// up to the doubled score. Continue ends the level at any moment.
class DoubleScorePanel : public PopupLayoutPanel {
 public:
  static constexpr double SIGN_X = 457;
  static constexpr double SIGN_Y = 355;
  static constexpr double SIGN_START_OFFSET = 30;
  static constexpr double SIGN_START_SCALE = 1.5;
  static constexpr double SIGN_SECONDS = 2;
  static constexpr double COUNT_DELAY_MS = 100;
  static constexpr int COUNT_REPEATS = 11;

  explicit DoubleScorePanel(core::IApplicationContext* context);

  int levelScore() const { return doubledScore_; }
  // Takes the doubled level score and starts the sign and the count-up.
  void setLevelScore(int value);

  const std::shared_ptr<TextField>& scoreField() const { return score_; }
  const std::shared_ptr<display::Image>& sign() const { return sign_; }
  const std::shared_ptr<display::Button>& continueButton() const { return continueButton_; }

  // Also stops the sign and the count-up, so nothing of the screen runs after it.
  void dispose() override;

 protected:
  void open() override;
  void assetsLoaded() override;

 private:
  void showScore();
  void startCountUp();
  void onTick();

  std::shared_ptr<platform::Timer> timer_;
  int doubledScore_ = 0, startScore_ = 0, step_ = 0, shownScore_ = 0;
  std::shared_ptr<TextField> score_;
  std::shared_ptr<display::Image> sign_;
  std::shared_ptr<display::Button> continueButton_;
};

}  // namespace zandle::ui::panel
