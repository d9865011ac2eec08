/*
 * The state overrides enter alone, leaving exit to the base, and passes its name, the context and
 * a weak reference to the manager up to the base constructor.
 */
#pragma once

#include <memory>

#include "ui/guimanager/BaseGUIManagerState.h"

namespace zandle::ui {

// The resume prompt (it closes itself).
class ShowLoadUnfinishedSessionGUIManagerState : public BaseGUIManagerState {
 public:
  static constexpr const char* NAME = "guiManager.fsm.state.showLoadUnfinishedSession";

  ShowLoadUnfinishedSessionGUIManagerState(core::IApplicationContext* context, std::weak_ptr<GUIManager> manager)
      : BaseGUIManagerState(NAME, context, std::move(manager)) {}
  void enter() override;
};

}  // namespace zandle::ui
