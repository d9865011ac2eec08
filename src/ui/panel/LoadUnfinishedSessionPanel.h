#pragma once

#include <memory>

#include "ui/panel/BasePanel.h"

namespace zandle::ui::panel {

// The resume prompt: for now the base screen with its page view, then "event.gameplay.paused" at opening, keeping what
// the flow sets.
class LoadUnfinishedSessionPanel : public BasePanel {
 public:
  explicit LoadUnfinishedSessionPanel(core::IApplicationContext* context) : BasePanel(context) {}

 protected:
  void open() override;
};

}  // namespace zandle::ui::panel
