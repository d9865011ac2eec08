#pragma once

#include <memory>

#include "game/gameplay/goal/IGoal.h"
#include "ui/panel/PopupLayoutPanel.h"

namespace zandle::ui::panel {

// The popup before every level: the level and its goal, and Begin, which starts the level's gameplay
// once.
class GoalsPanel : public PopupLayoutPanel {
 public:
  static constexpr const char* INITIAL_DESCRIPTION = "Goal description";

  explicit GoalsPanel(core::IApplicationContext* context) : PopupLayoutPanel(context) {}

  const std::shared_ptr<const game::IGoal>& currentGoal() const { return currentGoal_; }
  // Shows the goal; none changes nothing.
  void setCurrentGoal(std::shared_ptr<const game::IGoal> value);
  // The level being begun. Past the last goal the level runs ahead of the goal's order number, so the
  // title and Begin use this when it is given.
  int levelNumber() const { return levelNumber_; }
  void setLevelNumber(int value);

  const std::shared_ptr<TextField>& titleField() const { return title_; }
  const std::shared_ptr<TextField>& descriptionField() const { return description_; }
  const std::shared_ptr<display::Button>& beginButton() const { return beginButton_; }

  void dispose() override;

 protected:
  void open() override;
  void assetsLoaded() override;

 private:
  // The level that the title and Begin name; 0 when neither a level nor a goal was given.
  int shownLevel() const;
  void showGoal();
  void onBegin();

  std::shared_ptr<const game::IGoal> currentGoal_;
  int levelNumber_ = 0;
  std::shared_ptr<TextField> title_, description_;
  std::shared_ptr<display::Button> beginButton_;
};

}  // namespace zandle::ui::panel
