#include "ui/panel/LevelEndPanel.h"

#include "ui/guimanager/GuiEvent.h"
#include "ui/guimanager/SendGuiEvent.h"
#include "ui/panel/PanelNames.h"

namespace zandle::ui::panel {

void LevelEndPanel::open() {
  sendPageView(PanelNames::PANEL_LEVELEND);
  BasePanel::open();
  if (const auto bus = _eventBus.lock()) sendGuiEvent(*bus, GuiEvent::GUI_LEVELENDPANEL_SHOW);
}

}  // namespace zandle::ui::panel
