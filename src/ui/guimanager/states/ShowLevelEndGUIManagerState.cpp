/*
 * Opens the level-end panel and hands it the reopened flag and the game result; no exit step is
 * added.
 */
#include "ui/guimanager/states/ShowLevelEndGUIManagerState.h"

#include "game/gameplay/controller/IGameplayController.h"
#include "ui/guimanager/GUIManager.h"
#include "ui/panel/LevelEndPanel.h"
#include "ui/panel/PanelNames.h"

namespace zandle::ui {

void ShowLevelEndGUIManagerState::enter() {
  BaseGUIManagerState::enter();
  if (const auto levelEnd = open<ui::panel::LevelEndPanel>(ui::panel::PanelNames::PANEL_LEVELEND)) {
    const auto flow = manager();
    if (flow) levelEnd->setReopened(flow->takeLevelEndReopened());
    // Checked apart from the flag, so a flow without gameplay still passes that on.
    if (flow && flow->gameplay()) levelEnd->setGameResult(flow->gameplay()->getGameResult());
  }
}

}  // namespace zandle::ui
