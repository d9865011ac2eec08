/*
 * Builds a two-button popup and routes its single answer. Opening it reports a page view and
 * announces a gameplay pause; once the assets are in, texts and buttons are laid out from the
 * content size. Yes forgets the unfinished game, ends the analytics play with the level and score
 * set beforehand and asks for a restart. No announces the closing and then closes the panel.
 */
#include "ui/panel/ExitConfirmationPanel.h"

#include <string>

#include "core/eventbus/Subscriptions.h"
#include "display/Button.h"
#include "game/gameplay/event/GameplayEvents.h"
#include "setting/GameConstants.h"
#include "setting/TextConstants.h"
#include "ui/guimanager/GuiEvent.h"
#include "ui/guimanager/SendGuiEvent.h"
#include "ui/panel/PanelNames.h"
#include "xelor/IAnalyticManager.h"

namespace zandle::ui::panel {

using setting::TextConstants;

void ExitConfirmationPanel::open() {
  sendPageView(PanelNames::PANEL_EXITCONFIRMATION);
  BasePanel::open();
  if (const auto bus = _eventBus.lock()) core::eventbus::send<game::GameplayPaused>(*bus);
}

void ExitConfirmationPanel::assetsLoaded() {
  BasePanel::assetsLoaded();
  // The base call may leave the panel disposed, and then there is nothing to build on.
  if (isDisposed()) return;
  createContent("smallPopupBg");
  const double width = contentWidth(), height = contentHeight();
  addText(text(TextConstants::EXIT_CONFIRM_TITLE), "Main-big-blue", 50, 0, 40, width, 70)->setName("title");
  addText(text(TextConstants::EXIT_CONFIRM_TEXT), "Main-big-blue", 28, 30, 130, width - 60, 160)->setName("question");

  yesButton_ =
      createButton("buttonGreenSmall", nullptr, label(TextConstants::EXIT_CONFIRM_YES_BUTTON, "Main-big-green-2", 42));
  yesButton_->setName("buttonYes");
  // The buttons keep 20 units either side of the middle: at a width of 500, Yes ends at 230 and No
  // starts at 270.
  place(yesButton_, width / 2 - 20 - widthOf(yesButton_), height - 40 - heightOf(yesButton_));
  noButton_ =
      createButton("buttonRedSmall", nullptr, label(TextConstants::EXIT_CONFIRM_NO_BUTTON, "Main-big-red-2", 42));
  noButton_->setName("buttonNo");
  place(noButton_, width / 2 + 20, height - 40 - heightOf(noButton_));

  // The index follows the order of this list, so 0 means Yes; swapping the entries would swap the
  // answers.
  answerOnce({yesButton_, noButton_}, [](PopupLayoutPanel& panel, std::size_t pressed) {
    auto& self = static_cast<ExitConfirmationPanel&>(panel);
    self.playButtonClickSound();
    pressed == 0 ? self.onYes() : self.onNo();
  });
}

void ExitConfirmationPanel::onYes() {
  // Keeps the panel alive to the end of the method, even if a handler of the event sent below
  // drops the last other owner.
  const auto hold = self<ExitConfirmationPanel>();
  forgetUnfinishedGame();
  if (_analyticManager) {
    _analyticManager->endGamePlay(setting::GameConstants::CURRENT_GAMEPLAY_ID, std::to_string(currentLevelNum_),
                                  score_.value(), xelor::analytics::sdk::EndState::Quit);
  }
  // The screen flow's start state closes this screen.
  if (const auto bus = _eventBus.lock()) core::eventbus::send<game::RestartGame>(*bus);
}

void ExitConfirmationPanel::onNo() {
  const auto hold = self<ExitConfirmationPanel>();
  if (const auto bus = _eventBus.lock()) sendGuiEvent(*bus, GuiEvent::GUI_EXITCONFIRMATIONPANEL_CLOSED);
  closeAll(PanelNames::PANEL_EXITCONFIRMATION);
}

void ExitConfirmationPanel::dispose() {
  if (isDisposed()) return;
  yesButton_.reset();
  noButton_.reset();
  PopupLayoutPanel::dispose();
}

}  // namespace zandle::ui::panel
