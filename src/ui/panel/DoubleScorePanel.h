#pragma once

#include <memory>

#include "ui/panel/BasePanel.h"

namespace zandle::ui::panel {

// The double-score screen: for now the base screen with its page view at opening, keeping what the flow sets.
class DoubleScorePanel : public BasePanel {
 public:
  explicit DoubleScorePanel(core::IApplicationContext* context) : BasePanel(context) {}
  int levelScore() const { return levelScore_; }
  void setLevelScore(int value) { levelScore_ = value; }

 protected:
  void open() override;

 private:
  int levelScore_ = 0;
};

}  // namespace zandle::ui::panel
