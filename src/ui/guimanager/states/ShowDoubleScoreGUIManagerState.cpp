/*
 * Opens the screen on entry and leaves its score and closing to others.
 */
#include "ui/guimanager/states/ShowDoubleScoreGUIManagerState.h"

#include "ui/panel/PanelNames.h"

namespace zandle::ui {

void ShowDoubleScoreGUIManagerState::enter() {
  BaseGUIManagerState::enter();
  openPanel(ui::panel::PanelNames::PANEL_DOUBLESCORE);
}

}  // namespace zandle::ui
