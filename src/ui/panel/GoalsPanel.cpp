#include "ui/panel/GoalsPanel.h"

#include "core/eventbus/Subscriptions.h"
#include "game/gameplay/event/GameplayEvents.h"
#include "ui/panel/PanelNames.h"

namespace zandle::ui::panel {

void GoalsPanel::open() {
  sendPageView(PanelNames::PANEL_GOALS);
  BasePanel::open();
  if (const auto bus = _eventBus.lock()) core::eventbus::send<game::GameplayPaused>(*bus);
}

}  // namespace zandle::ui::panel
