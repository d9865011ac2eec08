/*
 * Prepares the panel manager and sets the flow going. Entering the state ties each page name to
 * the class of its screen, then moves at once to the start state, with no event needed. The order
 * matters, because the start state opens screens by these names.
 */
#include "ui/guimanager/states/InitializationGUIManagerState.h"

#include "core/panels/IPanelManager.h"
#include "core/panels/PanelClass.h"
#include "ui/guimanager/GUIManager.h"
#include "ui/guimanager/states/ShowGameStartGUIManagerState.h"
#include "ui/panel/AchievementsPanel.h"
#include "ui/panel/AdCoverPanel.h"
#include "ui/panel/DoubleScorePanel.h"
#include "ui/panel/ExitConfirmationPanel.h"
#include "ui/panel/GamePanel.h"
#include "ui/panel/GoalsPanel.h"
#include "ui/panel/HelpPanel.h"
#include "ui/panel/InGameMenuPanel.h"
#include "ui/panel/IntroPanel.h"
#include "ui/panel/LevelEndPanel.h"
#include "ui/panel/LoadUnfinishedSessionPanel.h"
#include "ui/panel/PanelNames.h"
#include "ui/panel/StatPanel.h"

namespace zandle::ui {

void InitializationGUIManagerState::enter() {
  BaseGUIManagerState::enter();
  using core::panels::PanelClass;
  using namespace ui::panel;
  if (_panelManager) {
    // A page name must be registered here before a state opens it: the move below leads straight
    // to opening PANEL_GAME and then PANEL_INTRO.
    _panelManager->registerPanel(PanelNames::PANEL_GAME, PanelClass::of<GamePanel>());
    _panelManager->registerPanel(PanelNames::PANEL_INTRO, PanelClass::of<IntroPanel>());
    _panelManager->registerPanel(PanelNames::PANEL_GOALS, PanelClass::of<GoalsPanel>());
    _panelManager->registerPanel(PanelNames::PANEL_LEVELEND, PanelClass::of<LevelEndPanel>());
    _panelManager->registerPanel(PanelNames::PANEL_HELP, PanelClass::of<HelpPanel>());
    _panelManager->registerPanel(PanelNames::PANEL_STAT, PanelClass::of<StatPanel>());
    _panelManager->registerPanel(PanelNames::PANEL_EXITCONFIRMATION, PanelClass::of<ExitConfirmationPanel>());
    _panelManager->registerPanel(PanelNames::PANEL_AD_COVER, PanelClass::of<AdCoverPanel>());
    _panelManager->registerPanel(PanelNames::PANEL_DOUBLESCORE, PanelClass::of<DoubleScorePanel>());
    _panelManager->registerPanel(PanelNames::PANEL_INGAME_MENU, PanelClass::of<InGameMenuPanel>());
    _panelManager->registerPanel(PanelNames::PANEL_ACHIEVEMENTS, PanelClass::of<AchievementsPanel>());
    _panelManager->registerPanel(PanelNames::PANEL_LOADUNFINISHEDSESSION, PanelClass::of<LoadUnfinishedSessionPanel>());
  }
  // The flow does not hold the machine yet: the move goes through the state's own reference.
  const auto machine = fsm();
  // Both references can be empty, and then the flow stays in this state. The move does not depend
  // on the panel manager: without one, registration is skipped and the move is still tried.
  const auto flow = manager();
  // Keep this last: the start state is entered from inside this call, so anything placed after it
  // would run with the flow already moved on.
  if (machine && flow) flow->moveTo(*machine, ShowGameStartGUIManagerState::NAME, "the start of the screen flow");
}

}  // namespace zandle::ui
