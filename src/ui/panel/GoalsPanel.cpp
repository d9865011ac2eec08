/*
 * Names the level and its goal in a popup, and turns a press on its button into the start of play.
 * Opening sends GameplayPaused; the button makes a new gameplay id, reports it and then sends
 * GameplayStarted. The goal and the level may arrive before or after the assets, because both
 * setters and assetsLoaded end in showGoal, which waits until a goal and the text fields exist.
 */
#include "ui/panel/GoalsPanel.h"

#include <string>

#include "core/eventbus/Subscriptions.h"
#include "core/ui/components/textfield/TovTextField.h"
#include "display/Button.h"
#include "game/gameplay/event/GameplayEvents.h"
#include "platform/Guid.h"
#include "setting/GameConstants.h"
#include "setting/TextConstants.h"
#include "ui/guimanager/GuiEvent.h"
#include "ui/guimanager/SendGuiEvent.h"
#include "ui/panel/PanelNames.h"
#include "xelor/IAnalyticManager.h"

namespace zandle::ui::panel {

using setting::TextConstants;

void GoalsPanel::open() {
  sendPageView(PanelNames::PANEL_GOALS);
  BasePanel::open();
  if (const auto bus = _eventBus.lock()) core::eventbus::send<game::GameplayPaused>(*bus);
}

void GoalsPanel::assetsLoaded() {
  BasePanel::assetsLoaded();
  if (isDisposed()) return;
  createContent("smallPopupBg");
  const double width = contentWidth(), height = contentHeight();
  title_ = addText(text(TextConstants::GOALS_PANEL_TITLE), "Main-big-blue", 52, 0, 40, width, 70);
  title_->setName("title");
  description_ = addText(INITIAL_DESCRIPTION, "Main-small-blue", 28, 30, 130, width - 60, 180);
  description_->setName("description");
  beginButton_ = createButton(
      "buttonGreenMiddle", [this] { onBegin(); },
      label(TextConstants::GOALS_PANEL_BEGIN_BUTTON, "Main-big-green-2", 46), true);
  beginButton_->setName("buttonBegin");
  place(beginButton_, (width - widthOf(beginButton_)) / 2, height - 40 - heightOf(beginButton_));
  showGoal();
}

void GoalsPanel::setCurrentGoal(std::shared_ptr<const game::IGoal> value) {
  if (!value) return;
  currentGoal_ = std::move(value);
  showGoal();
}

void GoalsPanel::setLevelNumber(int value) {
  levelNumber_ = value;
  showGoal();
}

// A given level wins over the goal's own number: level 12 with a goal numbered 10 shows 12, while
// level 0 shows 10.
int GoalsPanel::shownLevel() const {
  if (levelNumber_ > 0) return levelNumber_;
  return currentGoal_ ? currentGoal_->orderNumber() : 0;
}

// Testing title_ covers description_ too, since both are made before assetsLoaded calls this and
// are dropped together in dispose.
void GoalsPanel::showGoal() {
  if (!currentGoal_ || !title_ || isDisposed()) return;
  title_->setText(text(TextConstants::GOALS_PANEL_TITLE) + " " + std::to_string(shownLevel()));
  description_->setText(currentGoal_->description().value_or(""));
}

void GoalsPanel::onBegin() {
  // Keeps the panel alive to the end of the method, even if an event handler or closeAll drops the
  // last outside reference.
  const auto hold = self<GoalsPanel>();
  // Set before the events go out, so handlers of GameplayStarted already read the new id.
  setting::GameConstants::CURRENT_GAMEPLAY_ID = platform::Guid::create();
  if (_analyticManager) {
    _analyticManager->beginGamePlay(setting::GameConstants::CURRENT_GAMEPLAY_ID, std::to_string(shownLevel()), false);
  }
  if (const auto bus = _eventBus.lock()) {
    sendGuiEvent(*bus, GuiEvent::GUI_GAMEPANEL_SHOW);
    core::eventbus::send<game::GameplayStarted>(*bus);
  }
  closeAll(PanelNames::PANEL_GOALS);
}

void GoalsPanel::dispose() {
  if (isDisposed()) return;
  beginButton_.reset();
  title_.reset();
  description_.reset();
  PopupLayoutPanel::dispose();
}

}  // namespace zandle::ui::panel
