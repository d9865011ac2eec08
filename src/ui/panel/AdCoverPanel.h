#pragma once

#include "ui/panel/BasePanel.h"

namespace zandle::ui::panel {

// The advert cover: the dim overlay fading in over the game, and nothing more (no page view).
class AdCoverPanel : public BasePanel {
 public:
  explicit AdCoverPanel(core::IApplicationContext* context) : BasePanel(context) {}
};

}  // namespace zandle::ui::panel
