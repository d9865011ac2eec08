#include "ui/panel/DoubleScorePanel.h"

#include "ui/panel/PanelNames.h"

namespace zandle::ui::panel {

void DoubleScorePanel::open() {
  BasePanel::open();
  sendPageView(PanelNames::PANEL_DOUBLESCORE);
}

}  // namespace zandle::ui::panel
