/*
 * Brings the game back to its start: leftover screens are closed, the in-game screen is opened
 * once or reset, and an intro screen is put up.
 */
#include "ui/guimanager/states/ShowGameStartGUIManagerState.h"

#include "core/common/Logger.h"
#include "core/panels/IPanelManager.h"
#include "game/gameplay/controller/IGameplayController.h"
#include "ui/guimanager/GUIManager.h"
#include "ui/guimanager/GuiEvent.h"
#include "ui/guimanager/OpenScreens.h"
#include "ui/panel/GamePanel.h"
#include "ui/panel/PanelNames.h"

namespace zandle::ui {

void ShowGameStartGUIManagerState::enter() {
  BaseGUIManagerState::enter();
  using ui::panel::PanelNames;
  // The way here from a game passes through the menu and the confirmation, so either may still be
  // open.
  OpenScreens::closeAll(_panelManager.get(), PanelNames::PANEL_EXITCONFIRMATION);
  OpenScreens::closeAll(_panelManager.get(), PanelNames::PANEL_INGAME_MENU);
  // Back from the help opened on the intro screen: the intro is still up and nothing is reset.
  if (isListed(PanelNames::PANEL_HELP)) {
    OpenScreens::closeAll(_panelManager.get(), PanelNames::PANEL_HELP);
    sendGuiEvent(GuiEvent::GUI_INTROPANEL_SHOW);
    return;
  }
  if (!gamePanelOpened_) {
    // Set before opening, so a failed open is not tried again; later entries then find gamePanel_
    // empty and go on to the intro.
    gamePanelOpened_ = true;
    const auto gamePanel = open<ui::panel::GamePanel>(PanelNames::PANEL_GAME);
    gamePanel_ = gamePanel;
    if (gamePanel) {
      const auto flow = manager();
      if (flow && flow->gameplay()) gamePanel->setGameSettings(flow->gameplay()->gameSettings());
      gamePanel->reset();
      // Sent after the settings and the reset, so listeners get the root of a prepared screen.
      sendGuiEvent(GuiEvent::GUI_GAMEPANEL_ROOT_CREATED, gamePanel->getBoardRoot());
      core::Logger::trace("--- Views root created. Send event");
    }
  } else if (const auto gamePanel = gamePanel_.lock()) {
    gamePanel->reset();
  }
  sendGuiEvent(GuiEvent::GUI_INTROPANEL_SHOW);
  // An intro that is already open is kept, not doubled.
  if (!firstOpenPanel(PanelNames::PANEL_INTRO)) openPanel(PanelNames::PANEL_INTRO);
}

}  // namespace zandle::ui
