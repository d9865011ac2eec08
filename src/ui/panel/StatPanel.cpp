#include "ui/panel/StatPanel.h"

#include "ui/panel/PanelNames.h"

namespace zandle::ui::panel {

void StatPanel::open() {
  sendPageView(PanelNames::PANEL_STAT);
  BasePanel::open();
}

}  // namespace zandle::ui::panel
