#pragma once

#include <memory>

#include "ui/guimanager/BaseGUIManagerState.h"

namespace zandle::ui {

// The statistics screen, with the statistics of all games.
class ShowStatGUIManagerState : public BaseGUIManagerState {
 public:
  static constexpr const char* NAME = "guiManager.fsm.state.showStat";

  ShowStatGUIManagerState(core::IApplicationContext* context, std::weak_ptr<GUIManager> manager)
      : BaseGUIManagerState(NAME, context, std::move(manager)) {}
  void enter() override;
  void exit() override;
};

}  // namespace zandle::ui
