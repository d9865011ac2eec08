#pragma once

#include <memory>

#include "ui/panel/BasePanel.h"

namespace zandle::ui::panel {

// The help screen (no overlay): for now the base screen with its page view at opening, keeping what the flow sets.
class HelpPanel : public BasePanel {
 public:
  explicit HelpPanel(core::IApplicationContext* context) : BasePanel(context, false) {}

 protected:
  void open() override;
};

}  // namespace zandle::ui::panel
