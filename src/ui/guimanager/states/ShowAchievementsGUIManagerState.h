/*
 * Ties the achievements screen to the state's lifetime by overriding both enter and exit.
 */
#pragma once

#include <memory>

#include "ui/guimanager/BaseGUIManagerState.h"

namespace zandle::ui {

// The achievements screen, with every achievement.
class ShowAchievementsGUIManagerState : public BaseGUIManagerState {
 public:
  static constexpr const char* NAME = "guiManager.fsm.state.showAchievements";

  ShowAchievementsGUIManagerState(core::IApplicationContext* context, std::weak_ptr<GUIManager> manager)
      : BaseGUIManagerState(NAME, context, std::move(manager)) {}
  void enter() override;
  // Closes the screen on either way out, to the in-game menu or the level end.
  void exit() override;
};

}  // namespace zandle::ui
