#pragma once

#include <memory>

#include "game/gameplay/goal/IGoal.h"
#include "ui/panel/BasePanel.h"

namespace zandle::ui::panel {

// The goals screen: for now the base screen with its page view, then "event.gameplay.paused" at opening, keeping what
// the flow sets.
class GoalsPanel : public BasePanel {
 public:
  explicit GoalsPanel(core::IApplicationContext* context) : BasePanel(context) {}
  const std::shared_ptr<const game::IGoal>& currentGoal() const { return currentGoal_; }
  void setCurrentGoal(std::shared_ptr<const game::IGoal> value) { currentGoal_ = std::move(value); }

 protected:
  void open() override;

 private:
  std::shared_ptr<const game::IGoal> currentGoal_;
};

}  // namespace zandle::ui::panel
