/*
 * Entering runs the base step and then opens the advert cover panel.
 */
#include "ui/guimanager/states/ShowMidrollAdGUIManagerState.h"

#include "ui/panel/PanelNames.h"

namespace zandle::ui {

void ShowMidrollAdGUIManagerState::enter() {
  BaseGUIManagerState::enter();
  openPanel(ui::panel::PanelNames::PANEL_AD_COVER);
}

}  // namespace zandle::ui
