#pragma once

#include <memory>

#include "ui/panel/BasePanel.h"

namespace zandle::ui::panel {

// The exit confirmation: for now the base screen with its page view, then "event.gameplay.paused" at opening, keeping
// what the flow sets.
class ExitConfirmationPanel : public BasePanel {
 public:
  explicit ExitConfirmationPanel(core::IApplicationContext* context) : BasePanel(context) {}
  int score() const { return score_; }
  void setScore(int value) { score_ = value; }
  int currentLevelNum() const { return currentLevelNum_; }
  void setCurrentLevelNum(int value) { currentLevelNum_ = value; }

 protected:
  void open() override;

 private:
  int score_ = 0;
  int currentLevelNum_ = 0;
};

}  // namespace zandle::ui::panel
