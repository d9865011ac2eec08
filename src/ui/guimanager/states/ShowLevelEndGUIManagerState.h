#pragma once

#include <memory>

#include "ui/guimanager/BaseGUIManagerState.h"

namespace zandle::ui {

// The level-end screen, a new one each time, with the level's result.
class ShowLevelEndGUIManagerState : public BaseGUIManagerState {
 public:
  static constexpr const char* NAME = "guiManager.fsm.state.showLevelEnd";

  ShowLevelEndGUIManagerState(core::IApplicationContext* context, std::weak_ptr<GUIManager> manager)
      : BaseGUIManagerState(NAME, context, std::move(manager)) {}
  void enter() override;
};

}  // namespace zandle::ui
