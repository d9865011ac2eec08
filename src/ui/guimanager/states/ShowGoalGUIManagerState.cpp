/*
 * Entering closes the intro panel and reports it closed before the goals panel opens; leaving
 * sends the goals panel's closed event and adds no closing step.
 */
#include "ui/guimanager/states/ShowGoalGUIManagerState.h"

#include "core/panels/IPanelManager.h"
#include "ui/guimanager/GUIManager.h"
#include "ui/guimanager/GuiEvent.h"
#include "ui/panel/GoalsPanel.h"
#include "ui/panel/PanelNames.h"

namespace zandle::ui {

void ShowGoalGUIManagerState::enter() {
  BaseGUIManagerState::enter();
  using ui::panel::PanelNames;
  closeFirst(PanelNames::PANEL_INTRO);
  sendGuiEvent(GuiEvent::GUI_INTROPANEL_CLOSED);
  if (const auto goals = open<ui::panel::GoalsPanel>(PanelNames::PANEL_GOALS)) {
    // Without a manager the panel stays open with no goal set.
    if (const auto flow = manager()) goals->setCurrentGoal(flow->currentGoal());
  }
}

void ShowGoalGUIManagerState::exit() {
  BaseGUIManagerState::exit();
  // The goals screen closes itself on Begin.
  sendGuiEvent(GuiEvent::GUI_GOALSPANEL_CLOSED);
}

}  // namespace zandle::ui
