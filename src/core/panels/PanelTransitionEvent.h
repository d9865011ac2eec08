/*
 * Gives the end of a transition its own event type, with one name for showing and one for hiding,
 * so that `Panel` can listen for each separately.
 */
#pragma once

#include "core/panels/PanelEvent.h"

namespace zandle::core::panels {

// What a transition sends when it has finished.
class PanelTransitionEvent : public PanelEvent {
 public:
  static constexpr const char* PANEL_SHOW_TRANSITION_FINISHED = "event.panel.showTransitionFinished";
  static constexpr const char* PANEL_HIDE_TRANSITION_FINISHED = "event.panel.hideTransitionFinished";

  explicit PanelTransitionEvent(std::string type, std::string name = "", std::string topic = "")
      : PanelEvent(std::move(type), std::move(name), std::move(topic)) {}

  std::string toString() const override { return "[PanelTransitionEvent type=\"" + type() + "\"]"; }

  // Overridden so that a copy keeps this type and its `toString`.
  std::shared_ptr<Event> clone() const override {
    return std::make_shared<PanelTransitionEvent>(type(), name(), topic());
  }
};

}  // namespace zandle::core::panels
