#pragma once

#include <map>
#include <memory>
#include <vector>

#include "game/gameplay/achievment/AchievementView.h"
#include "game/gameplay/achievment/IAchievement.h"
#include "ui/panel/PopupLayoutPanel.h"
#include "ui/widget/PageCrossFade.h"
#include "ui/widget/PageSelectionIndicator.h"

namespace zandle::ui::panel {

// The achievements popup: 25 rows, five to a page, a dot per page, and previous, close and next at
// the bottom. The list handed in marks the rows of the completed achievements.
class AchievementsPanel : public PopupLayoutPanel {
 public:
  static constexpr int PAGES = 5;
  static constexpr int ROWS_PER_PAGE = 5;

  explicit AchievementsPanel(core::IApplicationContext* context) : PopupLayoutPanel(context) {}

  const std::vector<std::shared_ptr<game::IAchievement>>& achivementsList() const { return achivementsList_; }
  // Marks each listed achievement's row by its completion; an id without a row is skipped.
  void setAchivementsList(std::vector<std::shared_ptr<game::IAchievement>> value);

  int currentPage() const { return currentPage_; }
  // Pages and dots from 1; null outside 1 to 5.
  std::shared_ptr<display::Sprite> page(int number) const;
  std::shared_ptr<widget::PageSelectionIndicator> indicator(int number) const;
  // The row of an achievement id, or null.
  std::shared_ptr<game::AchievementView> row(int id) const;
  const std::shared_ptr<TextField>& title() const { return title_; }
  const std::shared_ptr<display::Button>& previousButton() const { return previousButton_; }
  const std::shared_ptr<display::Button>& nextButton() const { return nextButton_; }
  const std::shared_ptr<display::Button>& closeButton() const { return closeButton_; }

  void dispose() override;

 protected:
  void open() override;
  void assetsLoaded() override;

 private:
  void turn(int step);
  void applyList();

  std::vector<std::shared_ptr<game::IAchievement>> achivementsList_;
  int currentPage_ = 1;
  widget::PageCrossFade fade_;
  std::vector<std::shared_ptr<widget::PageSelectionIndicator>> indicators_;
  std::map<int, std::shared_ptr<game::AchievementView>> rows_;
  std::shared_ptr<TextField> title_;
  std::shared_ptr<display::Button> previousButton_, nextButton_, closeButton_;
};

}  // namespace zandle::ui::panel
