/*
 * Entering opens the resume prompt after the base step; no closing step is added.
 */
#include "ui/guimanager/states/ShowLoadUnfinishedSessionGUIManagerState.h"

#include "ui/panel/PanelNames.h"

namespace zandle::ui {

void ShowLoadUnfinishedSessionGUIManagerState::enter() {
  BaseGUIManagerState::enter();
  openPanel(ui::panel::PanelNames::PANEL_LOADUNFINISHEDSESSION);
}

}  // namespace zandle::ui
