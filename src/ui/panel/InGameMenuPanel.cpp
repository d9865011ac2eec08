/*
 * Lays out the in-game menu: a title, a row of icons on an inner area and a continue button below.
 * Apart from the sound buttons, which come from the base class, each button only sends a GUI event
 * and opens or closes nothing itself. Positions are worked out in assetsLoaded from the measured
 * sizes of the pieces, so each piece is created before it is placed.
 */
#include "ui/panel/InGameMenuPanel.h"

#include <string>

#include "display/Button.h"
#include "setting/TextConstants.h"
#include "ui/guimanager/GuiEvent.h"
#include "ui/guimanager/SendGuiEvent.h"
#include "ui/panel/PanelNames.h"

namespace zandle::ui::panel {

using setting::TextConstants;

namespace {
constexpr double ICON_ROW_Y = 140;
}  // namespace

void InGameMenuPanel::open() {
  sendPageView(PanelNames::PANEL_INGAME_MENU);
  BasePanel::open();
}

void InGameMenuPanel::assetsLoaded() {
  BasePanel::assetsLoaded();
  if (isDisposed()) return;
  createContent("smallPopupBg");
  const double width = contentWidth(), height = contentHeight();
  // Added at x 0 first, because its width must be known before it can be centred.
  const auto area = addImage("internalPopupAreaVerySmall", 0, ICON_ROW_Y);
  const double areaX = (width - widthOf(area)) / 2;
  place(area, areaX, ICON_ROW_Y);
  addText(text(TextConstants::INGAMEMENU_TITLE), "Main-big-blue", 52, 0, 40, width, 70)->setName("title");

  continueButton_ = createButton(
      "buttonGreenBig",
      [this] {
        if (const auto bus = _eventBus.lock()) sendGuiEvent(*bus, GuiEvent::GUI_INGAMEMENUPANEL_CLOSED);
      },
      label(TextConstants::INGAMEMENU_CONTINUE_BUTTON, "Main-big-green-2", 50), true);
  continueButton_->setName("buttonContinue");
  place(continueButton_, (width - widthOf(continueButton_)) / 2, height - 40 - heightOf(continueButton_));

  exitButton_ = iconButton("buttonExit", GuiEvent::GUI_EXITCONFIRMATIONPANEL_SHOW);
  achievementsButton_ = iconButton("buttonAchievements", GuiEvent::GUI_ACHIEVEMENTSPANEL_SHOW);
  statButton_ = iconButton("buttonStat", GuiEvent::GUI_STATPANEL_SHOW);
  helpButton_ = iconButton("buttonHelp", GuiEvent::GUI_HELPPANEL_SHOW);
  createSoundButtons(0, 0);

  // The five icons spread evenly over the inner area.
  const std::shared_ptr<display::Button> row[] = {exitButton_, achievementsButton_, statButton_, helpButton_,
                                                  soundOnButton()};
  double icons = 0;
  for (const auto& icon : row) icons += widthOf(icon);
  // Five icons leave six gaps, counting both ends: an area 500 wide with icons totalling 440 gives
  // gaps of 10. Icons wider than the area would make the gap negative and overlap.
  const double gap = (widthOf(area) - icons) / 6;
  double x = areaX + gap;
  for (const auto& icon : row) {
    const double y = ICON_ROW_Y + (heightOf(area) - heightOf(icon)) / 2;
    place(icon, x, y);
    // The two sound buttons share one slot, so only the sound-on button is counted in the widths.
    if (icon == soundOnButton()) place(soundOffButton(), x, y);
    x += widthOf(icon) + gap;
  }
  applyStoredSoundSetting();
}

// The texture name doubles as the button's name. The event is copied into a string that the
// callback owns, and the bus is looked up at each press, so a press after the bus has gone does
// nothing.
std::shared_ptr<display::Button> InGameMenuPanel::iconButton(const std::string& texture, const char* event) {
  auto button = createButton(texture, [this, type = std::string(event)] {
    if (const auto bus = _eventBus.lock()) sendGuiEvent(*bus, type);
  });
  button->setName(texture);
  return button;
}

void InGameMenuPanel::dispose() {
  if (isDisposed()) return;
  continueButton_.reset();
  exitButton_.reset();
  achievementsButton_.reset();
  statButton_.reset();
  helpButton_.reset();
  PopupLayoutPanel::dispose();
}

}  // namespace zandle::ui::panel
