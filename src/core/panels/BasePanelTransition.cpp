#include "core/panels/BasePanelTransition.h"

#include "core/panels/Panel.h"

namespace zandle::core::panels {

BasePanelTransition::BasePanelTransition(std::shared_ptr<PanelTransitionEvent> event,
                                         const std::shared_ptr<Panel>& panel)
    : _panel(panel), event_(std::move(event)) {}

void BasePanelTransition::onComplete() {
  if (!event_) return;
  // A fresh copy each time: a restarted transition finishes again with clean dispatch state.
  const auto event = event_->clone();
  dispatchEvent(*event);
}

}  // namespace zandle::core::panels
