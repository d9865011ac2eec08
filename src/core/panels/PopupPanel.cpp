/*
 * Makes the background sprite together with the panel, but adds it as the lowest child only when
 * `drawBackground` is called.
 */
#include "core/panels/PopupPanel.h"

namespace zandle::core::panels {

PopupPanel::PopupPanel(core::IApplicationContext* context)
    : Panel(context), _background(std::make_shared<display::Sprite>()) {}

void PopupPanel::drawBackground(int /*width*/, int /*height*/, double /*alpha*/) { addChildAt(_background, 0); }

}  // namespace zandle::core::panels
