/*
 * Opens the help panel on entry and closes it on exit, each time after the base state's own step.
 */
#include "ui/guimanager/states/ShowHelpGUIManagerState.h"

#include "core/panels/IPanelManager.h"
#include "ui/panel/PanelNames.h"

namespace zandle::ui {

void ShowHelpGUIManagerState::enter() {
  BaseGUIManagerState::enter();
  openPanel(ui::panel::PanelNames::PANEL_HELP);
}

void ShowHelpGUIManagerState::exit() {
  BaseGUIManagerState::exit();
  closeFirst(ui::panel::PanelNames::PANEL_HELP);
}

}  // namespace zandle::ui
