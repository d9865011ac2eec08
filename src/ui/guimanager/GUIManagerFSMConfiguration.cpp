/*
 * Builds the table that bounds the screen flow. The constructor makes one object per state, adds
 * them, links pairs of them with one-way transitions and names the state to begin in. It makes no
 * move itself: the flow asks the machine through GUIManager::moveTo, and a pair that has no
 * transition here is refused there as a soft fault. The main round is gameStart, goal, gameplay,
 * levelEnd, and from there to goal or gameStart.
 */
#include "ui/guimanager/GUIManagerFSMConfiguration.h"

#include "core/fsm/Transition.h"
#include "ui/guimanager/states/GameplayGUIManagerState.h"
#include "ui/guimanager/states/InitializationGUIManagerState.h"
#include "ui/guimanager/states/ShowAchievementsGUIManagerState.h"
#include "ui/guimanager/states/ShowDoubleScoreGUIManagerState.h"
#include "ui/guimanager/states/ShowExitConfirmationGUIManagerState.h"
#include "ui/guimanager/states/ShowGameStartGUIManagerState.h"
#include "ui/guimanager/states/ShowGoalGUIManagerState.h"
#include "ui/guimanager/states/ShowHelpGUIManagerState.h"
#include "ui/guimanager/states/ShowInGameMenuGUIManagerState.h"
#include "ui/guimanager/states/ShowLevelEndGUIManagerState.h"
#include "ui/guimanager/states/ShowLoadUnfinishedSessionGUIManagerState.h"
#include "ui/guimanager/states/ShowMidrollAdGUIManagerState.h"
#include "ui/guimanager/states/ShowStatGUIManagerState.h"

namespace zandle::ui {

GUIManagerFSMConfiguration::GUIManagerFSMConfiguration(core::IApplicationContext* context,
                                                       const std::weak_ptr<GUIManager>& manager) {
  // The states get the manager as a weak pointer because the manager holds its configuration, and
  // strong pointers back could keep them all alive.
  const auto initialization = std::make_shared<InitializationGUIManagerState>(context, manager);
  // One object serves each visit to a state, so its fields outlast a visit; this one counts on
  // that to open the in-game screen once.
  const auto gameStart = std::make_shared<ShowGameStartGUIManagerState>(context, manager);
  const auto gameplay = std::make_shared<GameplayGUIManagerState>(context, manager);
  const auto goal = std::make_shared<ShowGoalGUIManagerState>(context, manager);
  const auto levelEnd = std::make_shared<ShowLevelEndGUIManagerState>(context, manager);
  const auto help = std::make_shared<ShowHelpGUIManagerState>(context, manager);
  const auto stat = std::make_shared<ShowStatGUIManagerState>(context, manager);
  const auto exitConfirmation = std::make_shared<ShowExitConfirmationGUIManagerState>(context, manager);
  const auto midrollAd = std::make_shared<ShowMidrollAdGUIManagerState>(context, manager);
  const auto doubleScore = std::make_shared<ShowDoubleScoreGUIManagerState>(context, manager);
  const auto inGameMenu = std::make_shared<ShowInGameMenuGUIManagerState>(context, manager);
  const auto achievements = std::make_shared<ShowAchievementsGUIManagerState>(context, manager);
  const auto loadUnfinishedSession = std::make_shared<ShowLoadUnfinishedSessionGUIManagerState>(context, manager);

  // The list's type is spelled out because the pointers have different state types and must first
  // convert to the common IState pointer.
  for (const std::shared_ptr<core::fsm::IState>& state : std::initializer_list<std::shared_ptr<core::fsm::IState>>{
           initialization, gameStart, gameplay, goal, levelEnd, help, stat, exitConfirmation, midrollAd, doubleScore,
           inGameMenu, achievements, loadUnfinishedSession}) {
    addState(state);
  }

  // Permits one direction only: allow(goal, gameplay) gives no way from gameplay back to goal.
  const auto allow = [this](const std::shared_ptr<core::fsm::IState>& from,
                            const std::shared_ptr<core::fsm::IState>& to) {
    addTransition(std::make_shared<core::fsm::Transition>(from, to));
  };
  allow(initialization, gameStart);
  allow(gameStart, goal);
  allow(gameStart, help);
  // Help can be opened from two states and the table does not record which, so whoever moves on
  // must pick the matching way back.
  allow(help, gameStart);
  allow(gameStart, loadUnfinishedSession);
  allow(loadUnfinishedSession, goal);
  allow(goal, gameplay);
  allow(gameplay, levelEnd);
  allow(levelEnd, goal);
  allow(levelEnd, gameStart);
  allow(inGameMenu, help);
  allow(help, inGameMenu);
  allow(inGameMenu, stat);
  allow(stat, inGameMenu);
  allow(inGameMenu, exitConfirmation);
  allow(exitConfirmation, inGameMenu);
  // Giving up a game takes gameplay, inGameMenu, exitConfirmation, gameStart; the menu has no
  // direct transition to the start.
  allow(exitConfirmation, gameStart);
  allow(inGameMenu, achievements);
  allow(achievements, inGameMenu);
  allow(levelEnd, achievements);
  allow(achievements, levelEnd);
  allow(gameplay, doubleScore);
  allow(doubleScore, levelEnd);
  allow(gameplay, inGameMenu);
  allow(inGameMenu, gameplay);
  allow(gameplay, midrollAd);

  // No transition leads back to this state, so no move can repeat its registration of the screens.
  setInitialState(initialization);
}

}  // namespace zandle::ui
