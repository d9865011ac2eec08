#include "ui/panel/IntroPanel.h"

#include "ui/panel/PanelNames.h"

namespace zandle::ui::panel {

void IntroPanel::open() {
  sendPageView(PanelNames::PANEL_INTRO);
  BasePanel::open();
}

}  // namespace zandle::ui::panel
