#include "ui/panel/DoubleScorePanel.h"

#include "ui/panel/PanelNames.h"

namespace zandle::ui::panel {

void DoubleScorePanel::open() {
  sendPageView(PanelNames::PANEL_DOUBLESCORE);
  BasePanel::open();
}

}  // namespace zandle::ui::panel
