/*
 * Builds the statistics popup once its assets are loaded and fills its rows from a stored copy of
 * the statistics. The statistics may come before or after that moment: setGameStat keeps them and
 * calls writeValues, which does nothing while there are no rows, and assetsLoaded writes what is
 * already held as its last step. One table, ROWS, drives both the building and the clearing of the
 * rows. A click on the button only sends an event over the bus; nothing here closes the panel.
 */
#include "ui/panel/StatPanel.h"

#include <cctype>

#include "display/Button.h"
#include "display/Image.h"
#include "setting/TextConstants.h"
#include "ui/guimanager/GuiEvent.h"
#include "ui/guimanager/SendGuiEvent.h"
#include "ui/panel/PanelNames.h"

namespace zandle::ui::panel {

using setting::TextConstants;

namespace {

// `key` serves both as the display name of the row and as its key in rows_; `label` is a text id,
// looked up when the row is built.
struct RowSpec {
  const char* key;
  const char* label;
};

// The order here is the order on screen from the top. A new entry makes every row lower, and it
// also needs its own line in writeValues, or its value stays blank.
constexpr RowSpec ROWS[] = {
    {StatPanel::ROW_BEST_SCORE, TextConstants::STAT_BEST_SCORE},
    {StatPanel::ROW_HIGHEST_LEVEL, TextConstants::STAT_HIGHEST_LEVEL},
    {StatPanel::ROW_BEST_LEVEL, TextConstants::STAT_BEST_LEVEL},
    {StatPanel::ROW_BEST_WORD, TextConstants::STAT_BEST_WORD},
    {StatPanel::ROW_BEST_WORD_SCORE, TextConstants::STAT_BEST_WORD_SCORE},
    {StatPanel::ROW_CLEARED_LINES, TextConstants::STAT_FULL_CLEARS},
};

// Layout in design units inside the popup.
constexpr double TITLE_Y = 40, TITLE_HEIGHT = 70;
constexpr double AREA_Y = 130;
constexpr double ROW_INSET_X = 25, ROW_INSET_Y = 15;
constexpr double ROW_FONT_SIZE = 34;
constexpr double BUTTON_BOTTOM_MARGIN = 50;

// The cast to unsigned char is needed because std::toupper is undefined for the negative values a
// plain char can hold.
std::string upperCase(std::string word) {
  // Letters beyond ASCII are left as they are.
  for (auto& c : word) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return word;
}

}  // namespace

void StatPanel::open() {
  sendPageView(PanelNames::PANEL_STAT);
  BasePanel::open();
}

void StatPanel::assetsLoaded() {
  PopupLayoutPanel::assetsLoaded();
  if (isDisposed()) return;
  createContent("middlePopupBg");
  const double width = contentWidth(), height = contentHeight();

  title_ = addText(text(TextConstants::STAT_SUBTITLE), "Main-big-blue", 52, 20, TITLE_Y, width - 40, TITLE_HEIGHT);
  title_->setName("title");

  // Added at x 0 first, because centring needs the width of the finished image.
  const auto area = addImage("internalPopupAreaMiddle", 0, AREA_Y);
  const double areaX = (width - widthOf(area)) / 2;
  place(area, areaX, AREA_Y);
  const double rowWidth = widthOf(area) - 2 * ROW_INSET_X;
  // The rows share the height left between the two insets: an area 510 high gives (510 - 30) / 6 =
  // 80 for each.
  const double rowHeight = (heightOf(area) - 2 * ROW_INSET_Y) / std::size(ROWS);
  double y = AREA_Y + ROW_INSET_Y;
  for (const auto& spec : ROWS) {
    // The row takes root units, hence mri on its sizes, while place is given design units.
    auto row = std::make_shared<widget::LabelValueRow>(mri(rowWidth), mri(rowHeight), text(spec.label),
                                                       "Main-big-white", mri(ROW_FONT_SIZE));
    row->setName(spec.key);
    place(row, areaX + ROW_INSET_X, y);
    // The move empties `row`, so naming and placing have to come before it.
    rows_[spec.key] = std::move(row);
    y += rowHeight;
  }

  backButton_ = createButton(
      "buttonGreenBig",
      [this] {
        // The bus is held weakly; once it is gone a click does nothing.
        if (const auto bus = _eventBus.lock()) sendGuiEvent(*bus, GuiEvent::GUI_STATPANEL_CLOSED);
      },
      label(TextConstants::STAT_BACK_BUTTON, "Main-big-green-2", 48), true);
  backButton_->setName("buttonBack");
  place(backButton_, (width - widthOf(backButton_)) / 2, height - BUTTON_BOTTOM_MARGIN - heightOf(backButton_));

  // Statistics set before the rows existed are written here; without any, the rows keep the empty
  // value they were built with.
  if (gameStat_) writeValues();
}

void StatPanel::setGameStat(std::optional<game::GameStatistic> value) {
  gameStat_ = std::move(value);
  writeValues();
}

void StatPanel::writeValues() {
  if (rows_.empty()) return;  // written when the rows are built
  // `key` must be one of ROWS, since the row is used without a null test.
  const auto write = [this](const char* key, const std::string& value) { rows_[key]->setValue(value); };
  if (!gameStat_) {
    for (const auto& spec : ROWS) write(spec.key, "");
    return;
  }
  const auto& stat = *gameStat_;
  write(ROW_BEST_SCORE, std::to_string(stat.bestScore()));
  write(ROW_HIGHEST_LEVEL, std::to_string(stat.highestLevel()));
  write(ROW_BEST_LEVEL, std::to_string(stat.bestLevel()));
  write(ROW_BEST_WORD, upperCase(stat.bestWord()));
  write(ROW_BEST_WORD_SCORE, std::to_string(stat.bestWordScore()));
  write(ROW_CLEARED_LINES, std::to_string(stat.clearedLines()));
}

// Uses find rather than [], so that asking for an unknown key adds no entry.
std::shared_ptr<widget::LabelValueRow> StatPanel::row(const std::string& key) const {
  const auto found = rows_.find(key);
  return found == rows_.end() ? nullptr : found->second;
}

void StatPanel::dispose() {
  if (isDisposed()) return;
  backButton_.reset();
  PopupLayoutPanel::dispose();
}

}  // namespace zandle::ui::panel
