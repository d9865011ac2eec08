#include "ui/panel/HelpPanel.h"

#include "ui/panel/PanelNames.h"

namespace zandle::ui::panel {

void HelpPanel::open() {
  sendPageView(PanelNames::PANEL_HELP);
  BasePanel::open();
}

}  // namespace zandle::ui::panel
