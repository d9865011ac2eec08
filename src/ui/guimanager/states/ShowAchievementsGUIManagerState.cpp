/*
 * Shows the achievements screen for as long as the state lasts: enter opens and fills it, exit
 * closes it.
 */
#include "ui/guimanager/states/ShowAchievementsGUIManagerState.h"

#include "core/panels/IPanelManager.h"
#include "game/gameplay/achievment/IAchievementManager.h"
#include "game/gameplay/controller/IGameplayController.h"
#include "ui/guimanager/GUIManager.h"
#include "ui/panel/AchievementsPanel.h"
#include "ui/panel/PanelNames.h"

namespace zandle::ui {

void ShowAchievementsGUIManagerState::enter() {
  BaseGUIManagerState::enter();
  if (const auto achievements = open<ui::panel::AchievementsPanel>(ui::panel::PanelNames::PANEL_ACHIEVEMENTS)) {
    const auto flow = manager();
    // Read anew on each entry, so the list is current. Without a gameplay or an achievement
    // manager the screen still opens, but gets no list.
    const auto achievementManager = flow && flow->gameplay() ? flow->gameplay()->achievementManager() : nullptr;
    if (achievementManager) achievements->setAchivementsList(achievementManager->getAchievements());
  }
}

void ShowAchievementsGUIManagerState::exit() {
  BaseGUIManagerState::exit();
  closeFirst(ui::panel::PanelNames::PANEL_ACHIEVEMENTS);
}

}  // namespace zandle::ui
