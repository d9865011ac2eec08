/*
 * Opens the confirmation on entry and copies the board's figures into it; the start state closes
 * it when the player leaves the game.
 */
#include "ui/guimanager/states/ShowExitConfirmationGUIManagerState.h"

#include "game/gameplay/board/IBoard.h"
#include "game/gameplay/controller/IGameplayController.h"
#include "ui/guimanager/GUIManager.h"
#include "ui/panel/ExitConfirmationPanel.h"
#include "ui/panel/PanelNames.h"

namespace zandle::ui {

void ShowExitConfirmationGUIManagerState::enter() {
  BaseGUIManagerState::enter();
  if (const auto exit = open<ui::panel::ExitConfirmationPanel>(ui::panel::PanelNames::PANEL_EXITCONFIRMATION)) {
    const auto flow = manager();
    // With no gameplay or board the screen still opens, only without figures.
    const auto board = flow && flow->gameplay() ? flow->gameplay()->board() : nullptr;
    if (board) {
      exit->setScore(board->gameScore());
      exit->setCurrentLevelNum(board->levelNumber());
    }
  }
}

}  // namespace zandle::ui
