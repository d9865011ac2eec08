/*
 * Puts a yes-or-no question to the player and turns the first press into events. Opening it sends
 * the pause event; assetsLoaded builds two buttons whose presses go through answerOnce to onYes or
 * onNo. Both answers send the closed event and then close the page, while only yes first asks for
 * the stored session.
 */
#include "ui/panel/LoadUnfinishedSessionPanel.h"

#include "core/eventbus/Subscriptions.h"
#include "display/Button.h"
#include "game/gameplay/event/GameplayEvents.h"
#include "setting/TextConstants.h"
#include "ui/guimanager/GuiEvent.h"
#include "ui/guimanager/SendGuiEvent.h"
#include "ui/panel/PanelNames.h"

namespace zandle::ui::panel {

using setting::TextConstants;

void LoadUnfinishedSessionPanel::open() {
  sendPageView(PanelNames::PANEL_LOADUNFINISHEDSESSION);
  BasePanel::open();
  if (const auto bus = _eventBus.lock()) core::eventbus::send<game::GameplayPaused>(*bus);
}

void LoadUnfinishedSessionPanel::assetsLoaded() {
  BasePanel::assetsLoaded();
  if (isDisposed()) return;
  createContent("smallPopupBg");
  const double width = contentWidth(), height = contentHeight();
  addText(text(TextConstants::LOAD_UNFINISHED_SESSION_TITLE), "Main-big-blue", 50, 0, 40, width, 70)->setName("title");
  addText(text(TextConstants::LOAD_UNFINISHED_SESSION_TEXT), "Main-big-blue", 28, 30, 130, width - 60, 160)
      ->setName("question");

  // No handler is given, as answerOnce below installs the one that counts.
  yesButton_ = createButton("buttonGreenSmall", nullptr,
                            label(TextConstants::LOAD_UNFINISHED_SESSION_YES_BUTTON, "Main-big-green-2", 42));
  yesButton_->setName("buttonYes");
  // The buttons stand 20 units either side of the middle: at width 600, yes ends at 280 and no
  // starts at 320.
  place(yesButton_, width / 2 - 20 - widthOf(yesButton_), height - 40 - heightOf(yesButton_));
  noButton_ = createButton("buttonRedSmall", nullptr,
                           label(TextConstants::LOAD_UNFINISHED_SESSION_NO_BUTTON, "Main-big-red-2", 42));
  noButton_->setName("buttonNo");
  place(noButton_, width / 2 + 20, height - 40 - heightOf(noButton_));

  answerOnce({yesButton_, noButton_}, [](PopupLayoutPanel& panel, std::size_t pressed) {
    auto& self = static_cast<LoadUnfinishedSessionPanel&>(panel);
    // The index follows the list order above, so 0 is yes; reordering the list would swap the
    // answers.
    pressed == 0 ? self.onYes() : self.onNo();
  });
}

void LoadUnfinishedSessionPanel::onYes() {
  // Keeps the panel alive through closeAll, since playButtonClickSound still runs on it
  // afterwards.
  const auto hold = self<LoadUnfinishedSessionPanel>();
  if (const auto bus = _eventBus.lock()) {
    // Sent ahead of the closed event, so the load is requested before anything reacts to the
    // closing.
    core::eventbus::send<game::LoadUnfinishedSessionState>(*bus);
    sendGuiEvent(*bus, GuiEvent::GUI_LOADUNFINISHEDSESSIONPANEL_CLOSED);
  }
  closeAll(PanelNames::PANEL_LOADUNFINISHEDSESSION);
  // Last, so it is heard over the goals screen the answer has opened.
  playButtonClickSound();
}

void LoadUnfinishedSessionPanel::onNo() {
  const auto hold = self<LoadUnfinishedSessionPanel>();
  playButtonClickSound();
  if (const auto bus = _eventBus.lock()) sendGuiEvent(*bus, GuiEvent::GUI_LOADUNFINISHEDSESSIONPANEL_CLOSED);
  closeAll(PanelNames::PANEL_LOADUNFINISHEDSESSION);
}

void LoadUnfinishedSessionPanel::dispose() {
  if (isDisposed()) return;
  yesButton_.reset();
  noButton_.reset();
  PopupLayoutPanel::dispose();
}

}  // namespace zandle::ui::panel
