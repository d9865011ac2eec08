#pragma once

#include <memory>
#include <vector>

#include "game/gameplay/achievment/IAchievement.h"
#include "ui/panel/BasePanel.h"

namespace zandle::ui::panel {

// The achievements screen: for now the base screen with its page view at opening, keeping what the flow sets.
class AchievementsPanel : public BasePanel {
 public:
  explicit AchievementsPanel(core::IApplicationContext* context) : BasePanel(context) {}
  const std::vector<std::shared_ptr<game::IAchievement>>& achivementsList() const { return achivementsList_; }
  void setAchivementsList(std::vector<std::shared_ptr<game::IAchievement>> value) {
    achivementsList_ = std::move(value);
  }

 protected:
  void open() override;

 private:
  std::vector<std::shared_ptr<game::IAchievement>> achivementsList_;
};

}  // namespace zandle::ui::panel
