#include "ui/panel/ExitConfirmationPanel.h"

#include "core/eventbus/Subscriptions.h"
#include "game/gameplay/event/GameplayEvents.h"
#include "ui/panel/PanelNames.h"

namespace zandle::ui::panel {

void ExitConfirmationPanel::open() {
  sendPageView(PanelNames::PANEL_EXITCONFIRMATION);
  BasePanel::open();
  if (_eventBus) core::eventbus::send<game::GameplayPaused>(*_eventBus);
}

}  // namespace zandle::ui::panel
