#pragma once

#include <memory>

#include "ui/panel/BasePanel.h"

namespace zandle::ui::panel {

// The pause menu: for now the base screen with its page view at opening, keeping what the flow sets.
class InGameMenuPanel : public BasePanel {
 public:
  explicit InGameMenuPanel(core::IApplicationContext* context) : BasePanel(context) {}

 protected:
  void open() override;
};

}  // namespace zandle::ui::panel
