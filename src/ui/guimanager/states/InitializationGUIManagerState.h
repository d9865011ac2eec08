#pragma once

#include <memory>

#include "ui/guimanager/BaseGUIManagerState.h"

namespace zandle::ui {

// The initial state: registers the twelve screens, then moves on to the start state.
class InitializationGUIManagerState : public BaseGUIManagerState {
 public:
  static constexpr const char* NAME = "guiManager.fsm.state.initialization";

  InitializationGUIManagerState(core::IApplicationContext* context, std::weak_ptr<GUIManager> manager)
      : BaseGUIManagerState(NAME, context, std::move(manager)) {}
  void enter() override;
};

}  // namespace zandle::ui
