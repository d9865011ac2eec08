/*
 * Shows how a level ended and leads the player on. loadAssets subscribes to score changes,
 * assetsLoaded builds the fields and rows, and setGameResult hands in the live result, which
 * showFigures reads afresh at each later score change. The result is shared, not copied, so the
 * figures follow the game. Continue settles the advert, closes the page and reports whether the
 * level was completed; the achievements buttons open their screen without closing this one.
 */
#include "ui/panel/LevelEndPanel.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "core/eventbus/Subscriptions.h"
#include "core/panels/IPanelManager.h"
#include "core/sounds/ISoundManager.h"
#include "display/Button.h"
#include "game/gameplay/event/GameplayEvents.h"
#include "setting/GameConstants.h"
#include "setting/SoundConstants.h"
#include "setting/TextConstants.h"
#include "ui/adrequester/IAdRequester.h"
#include "ui/guimanager/GuiEvent.h"
#include "ui/guimanager/SendGuiEvent.h"
#include "ui/panel/GamePanel.h"
#include "ui/panel/PanelNames.h"
#include "util/StringUtility.h"
#include "xelor/IAnalyticManager.h"

namespace zandle::ui::panel {

using setting::TextConstants;
using util::StringUtility;

namespace {
constexpr double SCORE_AREA_Y = 170;
constexpr double ROWS_AREA_Y = 340;
constexpr double ROWS_INSET_X = 25;
constexpr double ROWS_INSET_Y = 15;
constexpr double ROW_HEIGHT = 60;
constexpr double BUTTONS_BOTTOM = 40;
constexpr double ACHIEVEMENTS_GAP = 30;
}  // namespace

void LevelEndPanel::loadAssets() {
  // Listening before the opening, so a score change sent in answer to the show event is heard too.
  _subscriptions.listen<game::GameScoreChanged>(self<LevelEndPanel>(), [](LevelEndPanel& panel, int) {
    // Until setGameResult has run there is nothing to read, so an earlier score change is dropped.
    if (panel.gameResult_) panel.showFigures();
  });
  PopupLayoutPanel::loadAssets();
}

void LevelEndPanel::open() {
  sendPageView(PanelNames::PANEL_LEVELEND);
  BasePanel::open();
  if (const auto bus = _eventBus.lock()) sendGuiEvent(*bus, GuiEvent::GUI_LEVELENDPANEL_SHOW);
}

void LevelEndPanel::assetsLoaded() {
  BasePanel::assetsLoaded();
  if (isDisposed()) return;
  createContent("bigPopupBg");
  const double width = contentWidth(), height = contentHeight();
  const auto scoreArea = addImage("internalPopupAreaSmall", 0, SCORE_AREA_Y);
  // Placed a second time because centring needs the width, which is known only once the image
  // exists.
  place(scoreArea, (width - widthOf(scoreArea)) / 2, SCORE_AREA_Y);
  const auto rowsArea = addImage("internalPopupAreaMiddle", 0, ROWS_AREA_Y);
  const double rowsX = (width - widthOf(rowsArea)) / 2;
  place(rowsArea, rowsX, ROWS_AREA_Y);

  title_ = addText("", "Main-big-blue", 52, 0, 35, width, 70);
  title_->setName("title");
  addText(text(TextConstants::LEVELEND_SCORE), "Main-big-white", 36, 0, 115, width, 50)->setName("scoreLabel");
  score_ = addText(NO_SCORE, "Main-big-white-numerals", 86, (width - widthOf(scoreArea)) / 2, SCORE_AREA_Y,
                   widthOf(scoreArea), heightOf(scoreArea));
  score_->setName("score");

  const std::pair<const char*, const char*> rows[] = {
      {ROW_LAST_LEVEL_SCORE, TextConstants::LEVELEND_LEVEL_SCORE},
      {ROW_HIGHEST_LEVEL, TextConstants::LEVELEND_HIGHEST_LEVEL},
      {ROW_BEST_WORD, TextConstants::LEVELEND_BESTWORD},
      {ROW_BEST_WORD_SCORE, TextConstants::LEVELEND_BESTWORD_SCORE},
      {ROW_CLEARED_LINES, TextConstants::LEVELEND_LINES_CLEARED},
  };
  // The five rows start at 355 and step by 60, so the last one begins at 595 and ends at 655.
  double y = ROWS_AREA_Y + ROWS_INSET_Y;
  for (const auto& [key, label] : rows) {
    auto row = std::make_shared<widget::LabelValueRow>(mri(widthOf(rowsArea) - 2 * ROWS_INSET_X), mri(ROW_HEIGHT),
                                                       text(label), "Main-big-white", mri(34));
    row->setName(key);
    place(row, rowsX + ROWS_INSET_X, y);
    rows_[key] = row;
    y += ROW_HEIGHT;
  }

  continueButton_ = createButton(
      "buttonGreenBig", [this] { onContinue(); },
      label(TextConstants::LEVELEND_CONTINUE_BUTTON, "Main-big-green-2", 48), true);
  continueButton_->setName("buttonContinue");
  const double continueX = (width - widthOf(continueButton_)) / 2;
  const double bottom = height - BUTTONS_BOTTOM;
  place(continueButton_, continueX, bottom - heightOf(continueButton_));

  // Created without handlers because answerOnce below installs them. Both buttons lie at the same
  // x with their lower edges level, and only one is shown.
  achievementsEmpty_ = createButton("buttonAchievementsEmpty", nullptr);
  achievementsEmpty_->setName("buttonAchievementsEmpty");
  achievementsFull_ = createButton("buttonAchievementsFull", nullptr);
  achievementsFull_->setName("buttonAchievementsFull");
  const double achievementsX = continueX + widthOf(continueButton_) + ACHIEVEMENTS_GAP;
  place(achievementsEmpty_, achievementsX, bottom - heightOf(achievementsEmpty_));
  place(achievementsFull_, achievementsX, bottom - heightOf(achievementsFull_));
  const bool full = hasNewAchievements();
  achievementsFull_->setVisible(full);
  achievementsEmpty_->setVisible(!full);
  answerOnce({achievementsEmpty_, achievementsFull_}, [](PopupLayoutPanel& panel, std::size_t) {
    auto& self = static_cast<LevelEndPanel&>(panel);
    self.playButtonClickSound();
    if (const auto bus = self._eventBus.lock()) sendGuiEvent(*bus, GuiEvent::GUI_ACHIEVEMENTSPANEL_SHOW);
  });
}

// Asks the first open game screen. No panel manager, no open game screen or a panel of another
// class all count as no new achievements.
bool LevelEndPanel::hasNewAchievements() const {
  const auto open = _panelManager ? _panelManager->getPanel(PanelNames::PANEL_GAME) : std::nullopt;
  if (!open || open->empty()) return false;
  const auto game = std::dynamic_pointer_cast<GamePanel>(open->front());
  return game && game->hasNewAchievements();
}

std::shared_ptr<widget::LabelValueRow> LevelEndPanel::row(const std::string& key) const {
  const auto found = rows_.find(key);
  return found == rows_.end() ? nullptr : found->second;
}

void LevelEndPanel::setGameResult(std::shared_ptr<game::IGameResult> value) {
  gameResult_ = std::move(value);
  if (!gameResult_ || isDisposed()) return;
  const bool completed = gameResult_->isLevelCompleted();
  // A failed game can no longer be resumed, also from this screen.
  if (!completed) forgetUnfinishedGame();
  if (title_) {
    title_->setText(text(completed ? TextConstants::LEVELEND_TITLE_SUCCESS : TextConstants::LEVELEND_TITLE_FAILED));
  }
  showFigures();
  // The steps above run on a reopened screen too; only the sound and the end report are left out.
  if (reopened_) return;
  if (_soundManager) {
    _soundManager->playSound(completed ? setting::SoundConstants::SND_LEVEL_COMPLETED
                                       : setting::SoundConstants::SND_GAME_OVER);
  }
  if (_analyticManager) {
    _analyticManager->endGamePlay(
        setting::GameConstants::CURRENT_GAMEPLAY_ID, std::to_string(gameResult_->getLevelNum()),
        gameResult_->getGameScore(),
        completed ? xelor::analytics::sdk::EndState::Succeeded : xelor::analytics::sdk::EndState::Failed);
  }
}

// Every figure is read anew, so this can be called repeatedly. score_ stands for the whole layout:
// assetsLoaded fills the rows in the same call and dispose drops both, so past this check the
// rows_ lookups find real rows and not the null that operator[] would insert for an absent key.
void LevelEndPanel::showFigures() {
  if (!score_ || !gameResult_) return;
  const auto& result = *gameResult_;
  score_->setText(StringUtility::addCommas(result.getGameScore()));
  std::string bestWord = result.getBestWord();
  // The unsigned char parameter matters: toupper is undefined for negative values other than EOF,
  // which a plain char can hold for bytes above 127.
  std::transform(bestWord.begin(), bestWord.end(), bestWord.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  rows_[ROW_LAST_LEVEL_SCORE]->setValue(StringUtility::addCommas(result.getLevelScore()));
  rows_[ROW_HIGHEST_LEVEL]->setValue(StringUtility::addCommas(result.getLevelNum()));
  rows_[ROW_BEST_WORD]->setValue(bestWord);
  rows_[ROW_BEST_WORD_SCORE]->setValue(StringUtility::addCommas(result.getBestWordScore()));
  // Columns and rows count together: 2 columns and 3 rows show 5.
  rows_[ROW_CLEARED_LINES]->setValue(std::to_string(result.getClearedColumnsCount() + result.getClearedRowsCount()));
}

void LevelEndPanel::onContinue() {
  // Closing the page can release the last outside reference; this one keeps the panel alive while
  // its members are still used below.
  const auto hold = self<LevelEndPanel>();
  // Without a requester there is no advert, so no pause to end either.
  if (const auto requester = _adRequester.lock(); requester && !requester->requestMidrollAd()) {
    if (const auto bus = _eventBus.lock()) core::eventbus::send<game::MidrollAdResume>(*bus);
  }
  // The page is closed before the events go out, so its closing has been requested when the next
  // screen is asked for.
  closeAll(PanelNames::PANEL_LEVELEND);
  const auto bus = _eventBus.lock();
  if (!bus) return;
  // dispose leaves gameResult_ alone, so it can still be read after closing. A failed level sends
  // the closed event with false and asks for no goals screen.
  const bool completed = gameResult_ && gameResult_->isLevelCompleted();
  sendGuiEvent(*bus, GuiEvent::GUI_LEVELENDPANEL_CLOSED, completed);
  if (completed) sendGuiEvent(*bus, GuiEvent::GUI_GOALSPANEL_SHOW);
}

void LevelEndPanel::dispose() {
  if (isDisposed()) return;
  continueButton_.reset();
  achievementsEmpty_.reset();
  achievementsFull_.reset();
  PopupLayoutPanel::dispose();
  // Dropped after the base disposal; the empty score_ then makes a late showFigures return at
  // once.
  rows_.clear();
  title_.reset();
  score_.reset();
}

}  // namespace zandle::ui::panel
