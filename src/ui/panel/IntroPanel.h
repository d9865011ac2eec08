#pragma once

#include <memory>

#include "ui/panel/BasePanel.h"

namespace zandle::ui::panel {

// The intro screen: for now the base screen with its page view at opening, keeping what the flow sets.
class IntroPanel : public BasePanel {
 public:
  explicit IntroPanel(core::IApplicationContext* context) : BasePanel(context) {}

 protected:
  void open() override;
};

}  // namespace zandle::ui::panel
