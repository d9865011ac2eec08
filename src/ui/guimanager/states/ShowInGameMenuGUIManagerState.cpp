/*
 * Brackets the in-game menu with two bus events: GameplayPaused once the menu has been opened, and
 * GameplayStarted once it has been closed on leaving.
 */
#include "ui/guimanager/states/ShowInGameMenuGUIManagerState.h"

#include "core/eventbus/ITovEventBus.h"
#include "core/eventbus/Subscriptions.h"
#include "core/panels/IPanelManager.h"
#include "game/gameplay/event/GameplayEvents.h"
#include "ui/panel/PanelNames.h"

namespace zandle::ui {

void ShowInGameMenuGUIManagerState::enter() {
  BaseGUIManagerState::enter();
  openPanel(ui::panel::PanelNames::PANEL_INGAME_MENU);
  // Without a bus the menu still opens, but no pause is announced.
  if (_eventBus) core::eventbus::send<game::GameplayPaused>(*_eventBus);
}

void ShowInGameMenuGUIManagerState::exit() {
  BaseGUIManagerState::exit();
  closeFirst(ui::panel::PanelNames::PANEL_INGAME_MENU);
  if (_eventBus) core::eventbus::send<game::GameplayStarted>(*_eventBus);
}

}  // namespace zandle::ui
