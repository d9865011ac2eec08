/*
 * Builds the title popup once its assets are ready and passes play and help on as GUI events.
 * assetsLoaded lays out the play button first, since help and the sound toggle take their position
 * from it, then applies the stored sound setting to the finished buttons. Pressing play runs
 * onPlay, which reads the stored session flag to choose the next screen.
 */
#include "ui/panel/IntroPanel.h"

#include "core/storage/IStorageManager.h"
#include "display/Button.h"
#include "game/StoredValue.h"
#include "setting/StorageConstants.h"
#include "setting/TextConstants.h"
#include "ui/guimanager/GuiEvent.h"
#include "ui/guimanager/SendGuiEvent.h"
#include "ui/panel/PanelNames.h"

namespace zandle::ui::panel {

using setting::StorageConstants;
using setting::TextConstants;

void IntroPanel::open() {
  sendPageView(PanelNames::PANEL_INTRO);
  BasePanel::open();
}

void IntroPanel::assetsLoaded() {
  BasePanel::assetsLoaded();
  // The base step can leave the panel disposed, and a disposed panel must not be given content.
  if (isDisposed()) return;
  createContent("middlePopupBg");
  const double width = contentWidth(), height = contentHeight();

  const auto logo = addImage("logo", 0, 50);
  place(logo, (width - widthOf(logo)) / 2, 50);
  addText(text(TextConstants::INTRO_DESCRIPTION), "Main-big-blue", 30, 20, 170, width - 40, 300)
      ->setName("description");

  playButton_ = createButton(
      "buttonGreenMiddle", [this] { onPlay(); }, label(TextConstants::INTRO_PLAY_BUTTON, "Main-big-green-2", 48), true);
  playButton_->setName("buttonPlay");
  const double playX = (width - widthOf(playButton_)) / 2;
  const double playY = height - 50 - heightOf(playButton_);
  place(playButton_, playX, playY);
  // The row's centre line: with a height of 800 and a button 100 high, playY is 650 and middle
  // 700, so a help button 60 high goes to 670.
  const double middle = playY + heightOf(playButton_) / 2;

  helpButton_ = createButton("buttonHelp", [this] {
    if (const auto bus = _eventBus.lock()) sendGuiEvent(*bus, GuiEvent::GUI_HELPPANEL_SHOW);
  });
  helpButton_->setName("buttonHelp");
  place(helpButton_, playX - 20 - widthOf(helpButton_), middle - heightOf(helpButton_) / 2);

  createSoundButtons(0, 0);
  place(soundOnButton(), playX + widthOf(playButton_) + 20, middle - heightOf(soundOnButton()) / 2);
  place(soundOffButton(), playX + widthOf(playButton_) + 20, middle - heightOf(soundOffButton()) / 2);
  // Has to follow createSoundButtons, as both buttons share one spot until this hides one of them.
  applyStoredSoundSetting();
}

void IntroPanel::onPlay() {
  bool unfinished = StorageConstants::DEFAULT_GAMEPLAYCONTROLLER_HAS_UNFINISHED_SESSION;
  if (_storageManager) {
    // Without a storage manager the default decides; with one, a missing flag is stored as that
    // default while it is read.
    unfinished = game::StoredValue::asBool(
        _storageManager->loadOrSetDefaultData(StorageConstants::KEY_GAMEPLAYCONTROLLER_HAS_UNFINISHED_SESSION,
                                              StorageConstants::DEFAULT_GAMEPLAYCONTROLLER_HAS_UNFINISHED_SESSION),
        false);
  }
  const auto bus = _eventBus.lock();
  if (!bus) return;
  sendGuiEvent(*bus, unfinished ? GuiEvent::GUI_LOADUNFINISHEDSESSIONPANEL_SHOW : GuiEvent::GUI_GOALSPANEL_SHOW);
}

void IntroPanel::dispose() {
  if (isDisposed()) return;
  playButton_.reset();
  helpButton_.reset();
  PopupLayoutPanel::dispose();
}

}  // namespace zandle::ui::panel
