/*
 * Opens the statistics panel on entry, fills it from the gameplay that the manager holds, and
 * closes it on exit.
 */
#include "ui/guimanager/states/ShowStatGUIManagerState.h"

#include "core/panels/IPanelManager.h"
#include "game/gameplay/controller/GameStatistic.h"
#include "game/gameplay/controller/IGameplayController.h"
#include "ui/guimanager/GUIManager.h"
#include "ui/panel/PanelNames.h"
#include "ui/panel/StatPanel.h"

namespace zandle::ui {

void ShowStatGUIManagerState::enter() {
  BaseGUIManagerState::enter();
  if (const auto stat = open<ui::panel::StatPanel>(ui::panel::PanelNames::PANEL_STAT)) {
    const auto flow = manager();
    // Manager and gameplay may each be absent; the panel then stays open with no statistics set.
    if (flow && flow->gameplay()) stat->setGameStat(flow->gameplay()->gameStat());
  }
}

void ShowStatGUIManagerState::exit() {
  BaseGUIManagerState::exit();
  closeFirst(ui::panel::PanelNames::PANEL_STAT);
}

}  // namespace zandle::ui
