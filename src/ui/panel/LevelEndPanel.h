#pragma once

#include <map>
#include <memory>
#include <string>

#include "game/gameplay/event/IGameResult.h"
#include "ui/panel/PopupLayoutPanel.h"
#include "ui/widget/LabelValueRow.h"

namespace zandle::ui::panel {

// The popup at each level's end: whether the goal was met, the game score and the level's figures, read
// from the live result and refreshed at every score change; Continue requests the mid-roll advert and
// leads on, the achievements button opens the achievements.
class LevelEndPanel : public PopupLayoutPanel {
 public:
  static constexpr const char* NO_SCORE = "---";
  // The row keys, top to bottom.
  static constexpr const char* ROW_LAST_LEVEL_SCORE = "lastLevelScore";
  static constexpr const char* ROW_HIGHEST_LEVEL = "highestLevel";
  static constexpr const char* ROW_BEST_WORD = "bestWord";
  static constexpr const char* ROW_BEST_WORD_SCORE = "bestWordScore";
  static constexpr const char* ROW_CLEARED_LINES = "clearedLines";

  explicit LevelEndPanel(core::IApplicationContext* context) : PopupLayoutPanel(context) {}

  const std::shared_ptr<game::IGameResult>& gameResult() const { return gameResult_; }
  // Shows the result: forgets a failed game, sets the title and figures, plays the result sound and
  // reports the gameplay's end; a reopened screen only shows it.
  void setGameResult(std::shared_ptr<game::IGameResult> value);
  // Set before the result on a screen reopened for a result already shown (the return from the
  // achievements screen), so its sound and report do not come twice.
  bool reopened() const { return reopened_; }
  void setReopened(bool value) { reopened_ = value; }

  const std::shared_ptr<TextField>& titleField() const { return title_; }
  const std::shared_ptr<TextField>& scoreField() const { return score_; }
  std::shared_ptr<widget::LabelValueRow> row(const std::string& key) const;
  const std::shared_ptr<display::Button>& continueButton() const { return continueButton_; }
  const std::shared_ptr<display::Button>& achievementsEmptyButton() const { return achievementsEmpty_; }
  const std::shared_ptr<display::Button>& achievementsFullButton() const { return achievementsFull_; }

  void dispose() override;

 protected:
  void loadAssets() override;
  void open() override;
  void assetsLoaded() override;

 private:
  void showFigures();
  void onContinue();
  bool hasNewAchievements() const;

  std::shared_ptr<game::IGameResult> gameResult_;
  bool reopened_ = false;
  std::shared_ptr<TextField> title_, score_;
  std::map<std::string, std::shared_ptr<widget::LabelValueRow>> rows_;
  std::shared_ptr<display::Button> continueButton_, achievementsEmpty_, achievementsFull_;
};

}  // namespace zandle::ui::panel
