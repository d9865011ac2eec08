#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "game/gameplay/controller/GameStatistic.h"
#include "ui/panel/PopupLayoutPanel.h"
#include "ui/widget/LabelValueRow.h"

namespace zandle::ui::panel {

// The statistics popup: the six all-time best figures, each a row of label and value, read once from
// the statistics handed in, and Resume, which answers once.
class StatPanel : public PopupLayoutPanel {
 public:
  static constexpr const char* ROW_BEST_SCORE = "bestScore";
  static constexpr const char* ROW_HIGHEST_LEVEL = "highestLevel";
  static constexpr const char* ROW_BEST_LEVEL = "bestLevel";
  static constexpr const char* ROW_BEST_WORD = "bestWord";
  static constexpr const char* ROW_BEST_WORD_SCORE = "bestWordScore";
  static constexpr const char* ROW_CLEARED_LINES = "clearedLines";

  explicit StatPanel(core::IApplicationContext* context) : PopupLayoutPanel(context) {}

  const std::optional<game::GameStatistic>& gameStat() const { return gameStat_; }
  // Writes the six values from a copy of `value`; later changes of the statistics are not followed.
  void setGameStat(std::optional<game::GameStatistic> value);

  // The row kept under `key`, or null.
  std::shared_ptr<widget::LabelValueRow> row(const std::string& key) const;
  const std::shared_ptr<TextField>& title() const { return title_; }
  const std::shared_ptr<display::Button>& backButton() const { return backButton_; }

  void dispose() override;

 protected:
  void open() override;
  void assetsLoaded() override;

 private:
  void writeValues();

  std::optional<game::GameStatistic> gameStat_;
  std::shared_ptr<TextField> title_;
  std::map<std::string, std::shared_ptr<widget::LabelValueRow>> rows_;
  std::shared_ptr<display::Button> backButton_;
};

}  // namespace zandle::ui::panel
