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
  // Opened on the first entry and never closed; the panel manager and the display tree own it.
  std::weak_ptr<ui::panel::GamePanel> gamePanel_;
  bool gamePanelOpened_ = false;
};

}  // namespace zandle::ui
