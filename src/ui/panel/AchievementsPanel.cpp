/*
 * Builds a popup of paged achievement rows once the assets are loaded, and turns its pages with a
 * cross-fade. Row ids run on across the pages and key one map, through which the achievement list
 * marks the rows. The list may arrive before or after the rows are built, as both paths end in the
 * same apply step. Page numbers count from 1, while the containers of pages and dots count from 0.
 */
#include "ui/panel/AchievementsPanel.h"

#include "core/common/ErrorLog.h"
#include "display/Button.h"
#include "display/Image.h"
#include "game/GameTexts.h"
#include "setting/TextConstants.h"
#include "ui/guimanager/GuiEvent.h"
#include "ui/guimanager/SendGuiEvent.h"
#include "ui/panel/PanelNames.h"

namespace zandle::ui::panel {

using setting::TextConstants;

namespace {

// Layout in design units inside the popup.
constexpr double TITLE_Y = 30, TITLE_HEIGHT = 70;
constexpr double AREA_Y = 110;
// Space kept free above the first row and below the last one.
constexpr double ROWS_INSET_Y = 10;
constexpr double DOTS_GAP_Y = 20, DOTS_SPACING = 15;
constexpr double BUTTONS_BOTTOM_MARGIN = 40;

}  // namespace

void AchievementsPanel::open() {
  sendPageView(PanelNames::PANEL_ACHIEVEMENTS);
  BasePanel::open();
}

void AchievementsPanel::assetsLoaded() {
  PopupLayoutPanel::assetsLoaded();
  // The base step can end with the screen disposed; nothing may be built on it then.
  if (isDisposed()) return;
  createContent("bigPopupBg");
  const double width = contentWidth(), height = contentHeight();

  // Added at x 0 first, because its width must be known before it can be centred.
  const auto area = addImage("internalPopupAreaBig", 0, AREA_Y);
  const double areaX = (width - widthOf(area)) / 2;
  place(area, areaX, AREA_Y);
  title_ = addText(text(TextConstants::ACHIEVEMENTS_PANEL_TITLE), "Main-big-blue", 52, 20, TITLE_Y, width - 40,
                   TITLE_HEIGHT);
  title_->setName("title");

  // The rows keep what they are made with until this screen lets them go at its disposal.
  const auto textures = _textureManager.lock();
  const auto texts = std::make_shared<game::GameTexts>(_localizationManager.lock());
  std::vector<std::shared_ptr<display::Sprite>> pages;
  double dotsY = AREA_Y + heightOf(area) + DOTS_GAP_Y;
  for (int n = 1; n <= PAGES; ++n) {
    auto page = std::make_shared<display::Sprite>();
    page->setName("page" + std::to_string(n));
    place(page, 0, 0);
    for (int i = 0; i < ROWS_PER_PAGE; ++i) {
      // Ids run on from page to page: page 2 with i = 0 gives (2 - 1) * 5 + 0 + 1 = 6, and page 5
      // with i = 4 gives 25.
      const int id = (n - 1) * ROWS_PER_PAGE + i + 1;
      auto row = std::make_shared<game::AchievementView>(id, textures, texts, texturesSetIndex());
      const double rowWidth = widthOf(row), rowHeight = heightOf(row);
      // The height left over is shared among the four gaps between five rows: an area 500 high
      // with rows 80 high leaves 500 - 20 - 400 = 80, so each gap is 20. Rows too tall for the
      // area make the gap negative and overlap.
      const double gap = (heightOf(area) - 2 * ROWS_INSET_Y - ROWS_PER_PAGE * rowHeight) / (ROWS_PER_PAGE - 1);
      row->setX(mri(areaX + (widthOf(area) - rowWidth) / 2));
      row->setY(mri(AREA_Y + ROWS_INSET_Y + i * (rowHeight + gap)));
      page->addChild(row);
      rows_[id] = std::move(row);
    }
    pages.push_back(std::move(page));

    auto dot = std::make_shared<widget::PageSelectionIndicator>(textures);
    dot->setName("indicator" + std::to_string(n));
    indicators_.push_back(std::move(dot));
  }
  fade_ = widget::PageCrossFade(std::move(pages));
  // Index 0 is page 1, matching the initial currentPage_.
  fade_.show(0);

  const double dotWidth = widthOf(indicators_.front());
  // The dots are centred as one strip: five dots 20 wide span 5 * 20 + 4 * 15 = 160.
  const double dotsWidth = PAGES * dotWidth + (PAGES - 1) * DOTS_SPACING;
  for (std::size_t i = 0; i < indicators_.size(); ++i) {
    place(indicators_[i], (width - dotsWidth) / 2 + static_cast<double>(i) * (dotWidth + DOTS_SPACING), dotsY);
  }
  indicators_.front()->setSelected(true);

  previousButton_ = createButton("buttonPrevPage", [this] { turn(-1); });
  previousButton_->setName("buttonPrevPage");
  // A press only sends the event; the panel does not close itself here. The button is one-shot, so
  // a second press cannot send the event again.
  closeButton_ = createButton(
      "buttonClose",
      [this] {
        if (const auto bus = _eventBus.lock()) sendGuiEvent(*bus, GuiEvent::GUI_ACHIEVEMENTSPANEL_CLOSED);
      },
      std::nullopt, true);
  closeButton_->setName("buttonClose");
  nextButton_ = createButton("buttonNextPage", [this] { turn(1); });
  nextButton_->setName("buttonNextPage");
  const double buttonsY = height - BUTTONS_BOTTOM_MARGIN - heightOf(closeButton_);
  const double closeX = (width - widthOf(closeButton_)) / 2;
  place(closeButton_, closeX, buttonsY);
  place(previousButton_, closeX - widthOf(previousButton_), buttonsY);
  place(nextButton_, closeX + widthOf(closeButton_), buttonsY);
  // Page 1 has nothing before it; from here on turn() keeps both arrows in step with the page.
  previousButton_->setVisible(false);

  // Picks up a list that was set before the rows existed.
  applyList();
}

void AchievementsPanel::setAchivementsList(std::vector<std::shared_ptr<game::IAchievement>> value) {
  achivementsList_ = std::move(value);
  applyList();
}

void AchievementsPanel::applyList() {
  if (rows_.empty()) return;  // applied when the rows are built
  for (const auto& achievement : achivementsList_) {
    if (!achievement) continue;
    const auto found = rows_.find(achievement->id());
    if (found == rows_.end()) {
      core::ErrorLog::add("panel " + name() + ": no row for achievement " + std::to_string(achievement->id()));
      continue;
    }
    // Rows that are not in the list keep the mark they had, so a shorter new list does not clear
    // earlier ones.
    found->second->setCompleted(achievement->isCompleted());
  }
}

void AchievementsPanel::turn(int step) {
  const int next = currentPage_ + step;
  // A step past either end is ignored, which also keeps the dot index below in range.
  if (next < 1 || next > PAGES) return;
  indicators_[static_cast<std::size_t>(currentPage_ - 1)]->setSelected(false);
  currentPage_ = next;
  indicators_[static_cast<std::size_t>(currentPage_ - 1)]->setSelected(true);
  previousButton_->setVisible(currentPage_ > 1);
  nextButton_->setVisible(currentPage_ < PAGES);
  fade_.turnTo(static_cast<std::size_t>(currentPage_ - 1));
}

std::shared_ptr<display::Sprite> AchievementsPanel::page(int number) const {
  if (number < 1 || number > static_cast<int>(fade_.size())) return nullptr;
  return fade_.pages()[static_cast<std::size_t>(number - 1)];
}

std::shared_ptr<widget::PageSelectionIndicator> AchievementsPanel::indicator(int number) const {
  if (number < 1 || number > static_cast<int>(indicators_.size())) return nullptr;
  return indicators_[static_cast<std::size_t>(number - 1)];
}

std::shared_ptr<game::AchievementView> AchievementsPanel::row(int id) const {
  const auto found = rows_.find(id);
  return found == rows_.end() ? nullptr : found->second;
}

void AchievementsPanel::dispose() {
  if (isDisposed()) return;
  // Stopped first, so that no cross-fade is running on the pages when they are removed.
  fade_.stop();
  previousButton_.reset();
  nextButton_.reset();
  closeButton_.reset();
  // The rows hold the texture and text services, and a screen may stay in the display tree after them.
  for (const auto& page : fade_.pages()) page->removeFromParent(true);
  fade_ = widget::PageCrossFade();
  rows_.clear();
  PopupLayoutPanel::dispose();
}

}  // namespace zandle::ui::panel
