#include "ui/panel/AchievementsPanel.h"

#include "ui/panel/PanelNames.h"

namespace zandle::ui::panel {

void AchievementsPanel::open() {
  sendPageView(PanelNames::PANEL_ACHIEVEMENTS);
  BasePanel::open();
}

}  // namespace zandle::ui::panel
