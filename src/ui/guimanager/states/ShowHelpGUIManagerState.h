/*
 * Declares a state with no data of its own: the constructor passes the name, context and weakly
 * held manager to the base.
 */
#pragma once

#include <memory>

#include "ui/guimanager/BaseGUIManagerState.h"

namespace zandle::ui {

// The help screen.
class ShowHelpGUIManagerState : public BaseGUIManagerState {
 public:
  static constexpr const char* NAME = "guiManager.fsm.state.showHelp";

  ShowHelpGUIManagerState(core::IApplicationContext* context, std::weak_ptr<GUIManager> manager)
      : BaseGUIManagerState(NAME, context, std::move(manager)) {}
  void enter() override;
  void exit() override;
};

}  // namespace zandle::ui
