#pragma once

#include <memory>

#include "core/panels/IPanelTransition.h"
#include "core/panels/PanelTransitionEvent.h"

namespace zandle::core::panels {

class Panel;

// A transition that finishes inside `start`. A derived transition animates `_panel` and calls
// `onComplete` when its animation ends.
class BasePanelTransition : public IPanelTransition {
 public:
  BasePanelTransition(std::shared_ptr<PanelTransitionEvent> event, const std::shared_ptr<Panel>& panel);

  void start() override { onComplete(); }

 protected:
  // Sends the stored event (nothing when there is none).
  void onComplete();

  // Weak: the panel owns its transitions.
  std::weak_ptr<Panel> _panel;

 private:
  std::shared_ptr<PanelTransitionEvent> event_;
};

}  // namespace zandle::core::panels
