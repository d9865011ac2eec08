#pragma once

#include <memory>

#include "ui/guimanager/BaseGUIManagerState.h"

namespace zandle::ui::panel {
class GamePanel;
}

namespace zandle::ui {

// The start state: the in-game screen (opened on the first entry) reset under a new intro screen.
class ShowGameStartGUIManagerState : public BaseGUIManagerState {
 public:
  static constexpr const char* NAME = "guiManager.fsm.state.showGameStart";

  ShowGameStartGUIManagerState(core::IApplicationContext* context, std::weak_ptr<GUIManager> manager)
      : BaseGUIManagerState(NAME, context, std::move(manager)) {}
  void enter() override;

 private:
  // Opened on the first entry and kept: the in-game screen is never closed.
  std::shared_ptr<ui::panel::GamePanel> gamePanel_;
};

}  // namespace zandle::ui
