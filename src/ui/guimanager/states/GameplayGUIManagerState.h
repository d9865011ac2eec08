/*
 * Gives the flow a named state for play and adds no enter or exit of its own, so entering it opens
 * no screen here.
 */
#pragma once

#include <memory>

#include "ui/guimanager/BaseGUIManagerState.h"

namespace zandle::ui {

// A level is being played.
class GameplayGUIManagerState : public BaseGUIManagerState {
 public:
  static constexpr const char* NAME = "guiManager.fsm.state.GameplayStart";

  GameplayGUIManagerState(core::IApplicationContext* context, std::weak_ptr<GUIManager> manager)
      : BaseGUIManagerState(NAME, context, std::move(manager)) {}
};

}  // namespace zandle::ui
