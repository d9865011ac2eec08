#include "ui/panel/InGameMenuPanel.h"

#include "ui/panel/PanelNames.h"

namespace zandle::ui::panel {

void InGameMenuPanel::open() {
  sendPageView(PanelNames::PANEL_INGAME_MENU);
  BasePanel::open();
}

}  // namespace zandle::ui::panel
