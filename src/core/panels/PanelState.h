/*
 * Adds five state names for panels to the general state class and inherits its constructors, so a
 * state made from it otherwise behaves as `fsm::State` does.
 */
#pragma once

#include "core/fsm/State.h"

namespace zandle::core::panels {

class PanelState : public fsm::State {
 public:
  static constexpr const char* STATE_HIDED = "state.panel.hided";
  static constexpr const char* STATE_SHOWN = "state.panel.shown";
  static constexpr const char* STATE_TRANSITION_TO_HIDE = "state.panel.transitionToHide";
  static constexpr const char* STATE_TRANSITION_TO_SHOW = "state.panel.transitionToShow";
  static constexpr const char* STATE_LOADING_ASSETS = "state.panel.loadingAssets";

  using State::State;
};

}  // namespace zandle::core::panels
