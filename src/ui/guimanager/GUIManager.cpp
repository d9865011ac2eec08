/*
 * Decides which screen the game is on by turning screen and gameplay events into moves of a state
 * machine. The flow subscribes first and builds the machine second; from then on the machine's
 * change events keep currentState_ up to date, and the handlers consult it.
 * levelGameplayCompleted_ records that a level-end screen has appeared; it steers where closing
 * the achievements leads and is saved with an unfinished game. A whole-board clear takes its own
 * path: it arms the double score, waits for the line count and perhaps a banner, then pauses play
 * and asks for the screen.
 */
#include "ui/guimanager/GUIManager.h"

#include <initializer_list>

#include "core/IApplicationContext.h"
#include "core/common/ErrorLog.h"
#include "core/common/Logger.h"
#include "core/eventbus/ITovEventBus.h"
#include "core/fsm/FSMEvent.h"
#include "core/fsm/IFSM.h"
#include "core/fsm/IFSMFactory.h"
#include "core/fsm/StateNotFoundError.h"
#include "core/fsm/WrongStateError.h"
#include "core/panels/IPanelManager.h"
#include "core/panels/Panel.h"
#include "core/storage/IStorageManager.h"
#include "display/Scene.h"
#include "game/StoredValue.h"
#include "game/gameplay/board/IBoard.h"
#include "game/gameplay/controller/IGameplayController.h"
#include "game/gameplay/event/GameplayEvents.h"
#include "game/gameplay/goal/IGoalProcessor.h"
#include "setting/StorageConstants.h"
#include "ui/guimanager/GUIManagerFSMConfiguration.h"
#include "ui/guimanager/GuiEvent.h"
#include "ui/guimanager/OpenScreens.h"
#include "ui/guimanager/SendGuiEvent.h"
#include "ui/guimanager/states/GameplayGUIManagerState.h"
#include "ui/guimanager/states/ShowAchievementsGUIManagerState.h"
#include "ui/guimanager/states/ShowDoubleScoreGUIManagerState.h"
#include "ui/guimanager/states/ShowExitConfirmationGUIManagerState.h"
#include "ui/guimanager/states/ShowGameStartGUIManagerState.h"
#include "ui/guimanager/states/ShowGoalGUIManagerState.h"
#include "ui/guimanager/states/ShowHelpGUIManagerState.h"
#include "ui/guimanager/states/ShowInGameMenuGUIManagerState.h"
#include "ui/guimanager/states/ShowLevelEndGUIManagerState.h"
#include "ui/guimanager/states/ShowLoadUnfinishedSessionGUIManagerState.h"
#include "ui/guimanager/states/ShowStatGUIManagerState.h"
#include "ui/panel/DoubleScorePanel.h"
#include "ui/panel/GamePanel.h"
#include "ui/panel/PanelNames.h"

namespace zandle::ui {

using K = setting::StorageConstants;
using ui::panel::PanelNames;

namespace {

// The screen events the flow handles, in the order it registers them.
constexpr const char* HANDLED_SCREEN_EVENTS[] = {
    GuiEvent::GUI_GAMEPANEL_SHOW,
    GuiEvent::GUI_LOADUNFINISHEDSESSIONPANEL_SHOW,
    GuiEvent::GUI_LOADUNFINISHEDSESSIONPANEL_CLOSED,
    GuiEvent::GUI_GOALSPANEL_SHOW,
    GuiEvent::GUI_GOALSPANEL_CLOSED,
    GuiEvent::GUI_HELPPANEL_SHOW,
    GuiEvent::GUI_HELPPANEL_CLOSED,
    GuiEvent::GUI_STATPANEL_SHOW,
    GuiEvent::GUI_STATPANEL_CLOSED,
    GuiEvent::GUI_EXITCONFIRMATIONPANEL_SHOW,
    GuiEvent::GUI_EXITCONFIRMATIONPANEL_CLOSED,
    GuiEvent::GUI_DOUBLESCOREPANEL_SHOW,
    GuiEvent::GUI_INGAMEMENUPANEL_SHOW,
    GuiEvent::GUI_INGAMEMENUPANEL_CLOSED,
    GuiEvent::GUI_ACHIEVEMENTSPANEL_SHOW,
    GuiEvent::GUI_ACHIEVEMENTSPANEL_CLOSED,
    GuiEvent::GUI_LEVELENDPANEL_SHOW,
};

// One side is a std::string, so this compares the text and not the pointers.
bool is(const std::string& type, const char* constant) { return type == constant; }

}  // namespace

// The order matters: weak_from_this() works once the shared pointer exists, and listening before
// the start means that a state change sent while the machine is being built is heard.
std::shared_ptr<GUIManager> GUIManager::create(core::IApplicationContext* context,
                                               std::shared_ptr<game::IGameplayController> gameplay) {
  std::shared_ptr<GUIManager> manager(new GUIManager(context, std::move(gameplay)));
  manager->listen();
  manager->start();
  return manager;
}

game::ScreenFlowFactory GUIManager::factory() {
  // The lambda captures nothing, so it can be stored and called later, and each call builds a
  // separate flow. The sprite it is handed is not used.
  return [](const std::shared_ptr<core::IApplicationContext>& context, const std::shared_ptr<display::Sprite>&,
            const std::shared_ptr<game::IGameplayController>& controller) -> std::shared_ptr<game::IScreenFlow> {
    // The context outlives the game and its flow.
    return create(context.get(), controller);
  };
}

// False until the machine has a current state, so callers may ask before or without a successful
// start.
bool GUIManager::isInGameplayState() const {
  return currentState_ && currentState_->name() == GameplayGUIManagerState::NAME;
}

GUIManager::GUIManager(core::IApplicationContext* context, std::shared_ptr<game::IGameplayController> gameplay)
    : ctx_(context), gameplay_(std::move(gameplay)) {
  if (ctx_) {
    pm_ = ctx_->getRealization<core::panels::IPanelManager>();
    stm_ = ctx_->getRealization<core::storage::IStorageManager>();
    eventBus_ = ctx_->getRealization<core::eventbus::ITovEventBus>();
  }
  // The subscriptions need their bus before listen() registers handlers through them.
  subscriptions_.setBus(eventBus_);
}

// Covers an owner that drops the flow without calling destroy(). After a destroy() it finds no
// pending call and does nothing more.
GUIManager::~GUIManager() { cancelDoubleScore(); }

void GUIManager::listen() {
  const std::weak_ptr<GUIManager> self = weak_from_this();
  // start() hands the same topic to the machine it creates; the two have to match, or
  // currentState_ would stop following the machine.
  subscriptions_.on(core::fsm::FSMEvent::AFTER_STATE_CHANGE, self, &GUIManager::onStateChanged, FSM_TOPIC);
  // An event needs both an entry in the array and a branch in onGuiEvent: without the entry it is
  // not delivered, and without the branch it is traced and dropped.
  for (const char* type : HANDLED_SCREEN_EVENTS)
    subscriptions_.onScene(type, self, &GUIManager::onGuiEvent, GuiEvent::TOPIC);
  subscriptions_.listen<game::SaveUnfinishedSessionState>(self, &GUIManager::onSaveUnfinishedSession);
  subscriptions_.listen<game::LoadUnfinishedSessionState>(self, &GUIManager::onLoadUnfinishedSession);
  subscriptions_.listen<game::GoalAchieved>(self, &GUIManager::onGoalAchieved);
  subscriptions_.listen<game::LevelFinished>(self, [](GUIManager& m, const auto&) { m.onLevelFinished(); });
  subscriptions_.listen<game::RestartGame>(self, &GUIManager::onRestartGame);
  subscriptions_.listen<game::AllTilesCleared>(self, &GUIManager::onAllTilesCleared);
  // A level-end screen that closes ends its level's play, whichever way the game goes on.
  subscriptions_.onScene(GuiEvent::GUI_LEVELENDPANEL_CLOSED, self, &GUIManager::onGuiEvent, GuiEvent::TOPIC);
  // A whole-board clear's lines are counted after its match animation; the double score waits for it.
  subscriptions_.listen<game::EmptyColumnCreated>(self, [](GUIManager& m, int) { m.onLinesCounted(); });
  subscriptions_.listen<game::EmptyRowCreated>(self, [](GUIManager& m, int) { m.onLinesCounted(); });
}

void GUIManager::start() {
  const auto factory = ctx_ ? ctx_->getRealization<core::fsm::IFSMFactory>() : nullptr;
  if (!factory) {
    core::ErrorLog::add("The screen flow has no state machine factory");
    return;
  }
  // Kept in a member so that it outlives this call, since the machine's factory receives the
  // object itself and not the shared pointer. It gets a weak pointer to the flow, which owns it.
  configuration_ = std::make_shared<GUIManagerFSMConfiguration>(ctx_, weak_from_this());
  fsm_ = factory->createFSM(FSM_NAME, *configuration_, FSM_TOPIC);
  // Reads the starting state directly, so currentState_ is right even if the machine announced no
  // change for it.
  if (fsm_) currentState_ = fsm_->getCurrentState();
}

void GUIManager::destroy() {
  // Cleared first, so that no later event can arm the double score again after it is cancelled.
  subscriptions_.clear();
  cancelDoubleScore();
  core::Logger::trace("--- destroy GUIManager---");
}

// Turns the machine's two refusals, a move not allowed from the current state and an unknown
// state, into a logged error and false. The cause names the event that asked, which the machine's
// own message may lack. Other exceptions pass through to the caller.
bool GUIManager::moveTo(core::fsm::IFSM& machine, const std::string& stateName, const std::string& cause) {
  try {
    machine.goToState(stateName);
    return true;
  } catch (const core::fsm::WrongStateError& error) {
    core::ErrorLog::add(std::string(error.what()) + " (asked by \"" + cause + "\")");
  } catch (const core::fsm::StateNotFoundError& error) {
    core::ErrorLog::add(std::string(error.what()) + " (asked by \"" + cause + "\")");
  }
  return false;
}

bool GUIManager::goTo(const std::string& stateName, const std::string& cause) {
  if (!fsm_) {
    core::ErrorLog::add("The screen flow has no state machine to move to " + stateName + " (asked by \"" + cause +
                        "\")");
    return false;
  }
  return moveTo(*fsm_, stateName, cause);
}

void GUIManager::onStateChanged(platform::Event& event) {
  auto* change = dynamic_cast<core::fsm::FSMEvent*>(&event);
  if (!change) return;
  // The event goes back to its pool emptied after this call.
  currentState_ = change->toState;
  // With no state the name is empty and matches neither of the screens tested below.
  const std::string name = currentState_ ? currentState_->name() : std::string();
  core::Logger::trace("---========================== GUIManager state was changed--- newState=" + name);
  // A pending double score belongs to the level that is ending or being left.
  if (name == ShowLevelEndGUIManagerState::NAME || name == ShowGameStartGUIManagerState::NAME) cancelDoubleScore();
}

void GUIManager::onGuiEvent(platform::Event& event) {
  // Held as a copy, so the branches and the error text do not depend on the event object while a
  // move sets off further events.
  const std::string type = event.type();
  core::Logger::trace("--- GUI Event processed--- type=" + type);
  if (is(type, GuiEvent::GUI_LEVELENDPANEL_SHOW)) {
    // Records the fact without moving the machine; the move to the level-end state comes from
    // onLevelFinished.
    levelGameplayCompleted_ = true;
  } else if (is(type, GuiEvent::GUI_GOALSPANEL_CLOSED) || is(type, GuiEvent::GUI_LEVELENDPANEL_CLOSED)) {
    levelGameplayCompleted_ = false;
  } else if (is(type, GuiEvent::GUI_LOADUNFINISHEDSESSIONPANEL_SHOW)) {
    goTo(ShowLoadUnfinishedSessionGUIManagerState::NAME, type);
  } else if (is(type, GuiEvent::GUI_LOADUNFINISHEDSESSIONPANEL_CLOSED)) {
    // Goes through the event and not straight to the goal state, because the branch for that event
    // picks the goal before it moves.
    if (eventBus_) sendGuiEvent(*eventBus_, GuiEvent::GUI_GOALSPANEL_SHOW);
  } else if (is(type, GuiEvent::GUI_GOALSPANEL_SHOW)) {
    // Comes before the move so that currentGoal_ is already set when the goal state is entered.
    pickGoal();
    goTo(ShowGoalGUIManagerState::NAME, type);
  } else if (is(type, GuiEvent::GUI_GAMEPANEL_SHOW)) {
    goTo(GameplayGUIManagerState::NAME, type);
  } else if (is(type, GuiEvent::GUI_ACHIEVEMENTSPANEL_SHOW)) {
    // Has to be read before the move below, which replaces currentState_.
    levelEndReopened_ = currentState_ && currentState_->name() == ShowLevelEndGUIManagerState::NAME;
    OpenScreens::closeFirst(pm_.get(), PanelNames::PANEL_LEVELEND);
    goTo(ShowAchievementsGUIManagerState::NAME, type);
  } else if (is(type, GuiEvent::GUI_ACHIEVEMENTSPANEL_CLOSED)) {
    goTo(levelGameplayCompleted_ ? ShowLevelEndGUIManagerState::NAME : ShowInGameMenuGUIManagerState::NAME, type);
  } else if (is(type, GuiEvent::GUI_HELPPANEL_SHOW)) {
    goTo(ShowHelpGUIManagerState::NAME, type);
  } else if (is(type, GuiEvent::GUI_HELPPANEL_CLOSED)) {
    // Help can be closed over the intro or during a game. An intro that is still open means no
    // game was under way, so the flow returns to the start screen and not to the pause menu.
    goTo(isOpen(PanelNames::PANEL_INTRO) ? ShowGameStartGUIManagerState::NAME : ShowInGameMenuGUIManagerState::NAME,
         type);
  } else if (is(type, GuiEvent::GUI_STATPANEL_SHOW)) {
    goTo(ShowStatGUIManagerState::NAME, type);
  } else if (is(type, GuiEvent::GUI_STATPANEL_CLOSED) || is(type, GuiEvent::GUI_EXITCONFIRMATIONPANEL_CLOSED)) {
    goTo(ShowInGameMenuGUIManagerState::NAME, type);
  } else if (is(type, GuiEvent::GUI_EXITCONFIRMATIONPANEL_SHOW)) {
    goTo(ShowExitConfirmationGUIManagerState::NAME, type);
  } else if (is(type, GuiEvent::GUI_INGAMEMENUPANEL_SHOW)) {
    goTo(ShowInGameMenuGUIManagerState::NAME, type);
  } else if (is(type, GuiEvent::GUI_INGAMEMENUPANEL_CLOSED)) {
    goTo(GameplayGUIManagerState::NAME, type);
  } else if (is(type, GuiEvent::GUI_DOUBLESCOREPANEL_SHOW)) {
    // The score is filled in after the move, when the panel can be looked up. A refused move skips
    // it.
    if (goTo(ShowDoubleScoreGUIManagerState::NAME, type)) setDoubleScorePanelScore();
  }
}

// The level score is taken from the board at this moment; without an open panel or a board nothing
// is set.
void GUIManager::setDoubleScorePanelScore() {
  const auto panel = OpenScreens::first<ui::panel::DoubleScorePanel>(pm_.get(), PanelNames::PANEL_DOUBLESCORE);
  const auto board = gameplay_ ? gameplay_->board() : nullptr;
  if (panel && board) panel->setLevelScore(board->levelScore());
}

void GUIManager::onSaveUnfinishedSession() {
  core::Logger::trace("--- saving current session data for GUIManager  ---");
  if (stm_) stm_->saveData(K::KEY_GUIMANAGER_LEVEL_GAMEPLAY_COMPLETED, levelGameplayCompleted_);
}

void GUIManager::onLoadUnfinishedSession() {
  core::Logger::trace("--- loading of current session data for GUIManager ---");
  if (!stm_) return;
  // The controller, which hears the load first, drops a save that fails its check; then there is
  // nothing to restore.
  const bool onOffer = game::StoredValue::asBool(
      stm_->loadData(K::KEY_GAMEPLAYCONTROLLER_HAS_UNFINISHED_SESSION).value_or(false), false);
  if (!onOffer) return;
  // This fills the field alone. pickGoal reads the same key from the store again when it decides
  // which goal a restored game continues with.
  levelGameplayCompleted_ =
      game::StoredValue::asBool(stm_->loadOrSetDefaultData(K::KEY_GUIMANAGER_LEVEL_GAMEPLAY_COMPLETED, false), false);
}

void GUIManager::onGoalAchieved(const std::shared_ptr<const game::IGoal>& goal) { currentGoal_ = goal; }

void GUIManager::onLevelFinished() { goTo(ShowLevelEndGUIManagerState::NAME, game::LevelFinished::TYPE); }

void GUIManager::onRestartGame() { goTo(ShowGameStartGUIManagerState::NAME, game::RestartGame::TYPE); }

// Chooses the goal for the coming level. Without a restored goal it is simply the next one. With
// one, the restored goal is kept in a single case: a last achieved goal exists, the level had not
// ended and its goal is already completed. For example, a game saved in mid-level after its goal
// was met keeps that goal, while one saved at the level's end moves on to the next.
void GUIManager::pickGoal() {
  const auto goals = gameplay_ ? gameplay_->goalProcessor() : nullptr;
  if (!goals) {
    currentGoal_.reset();
    return;
  }
  auto goal = goals->getRestoredSessionGoal();
  if (goal) {
    // Cleared at once so that it counts for one level; the next call finds none and takes the
    // plain next goal.
    goals->clearRestoredSessionGoal();
    const bool levelEnded =
        stm_ ? game::StoredValue::asBool(stm_->loadOrSetDefaultData(K::KEY_GUIMANAGER_LEVEL_GAMEPLAY_COMPLETED, false),
                                         false)
             : false;
    if (goals->getLastAchievedGoal()) {
      if (levelEnded) {
        // Saved at a completed level's end: the game goes on with the next level.
        goal = goals->getNextGoal();
        // The event comes back to onGuiEvent, which resets levelGameplayCompleted_. Left true from
        // the restore, the flag would send the player from the achievements to the level-end
        // screen during the new level.
        if (eventBus_) sendGuiEvent(*eventBus_, GuiEvent::GUI_LEVELENDPANEL_CLOSED, true);
      } else if (!goals->isCurrentLevelGoalCompleted()) {
        goal = goals->getNextGoal();
      }
    } else {
      goal = goals->getNextGoal();
    }
  } else {
    // The usual path for a new game and for each level after the first one of a restored game.
    goal = goals->getNextGoal();
  }
  currentGoal_ = goal;
}

void GUIManager::onAllTilesCleared() {
  // The board counts the clear's lines once its match animation has run; only then is the goal met.
  doubleScoreArmed_ = true;
}

// One clear can report several lines. With 3 rows and 2 columns five events arrive: the first
// disarms and begins, and the other four stop at the test. Line events without a whole-board clear
// before them stop there too.
void GUIManager::onLinesCounted() {
  if (!doubleScoreArmed_) return;
  doubleScoreArmed_ = false;
  beginDoubleScore();
}

void GUIManager::beginDoubleScore() {
  const auto gamePanel = OpenScreens::first<ui::panel::GamePanel>(pm_.get(), PanelNames::PANEL_GAME);
  auto* scene = display::Scene::currentOrNull();
  // The wait needs both a banner on show and a scene to time it; if either is missing, the double
  // score starts at once.
  if (!gamePanel || !gamePanel->isAchievementPanelShown() || !scene) {
    startDoubleScore();
    return;
  }
  // Let the achievement banner finish first.
  const std::weak_ptr<GUIManager> self = weak_from_this();
  // The handle is kept so that cancelDoubleScore can stop the call. The callback locks a weak
  // pointer, so a flow destroyed during the delay is left alone.
  doubleScoreCall_ = scene->tweener().delayedCall(
      DOUBLE_SCORE_DELAY,
      [self] {
        if (const auto manager = self.lock()) {
          // Dropped before the start, because the call has already fired and a cancel set off by
          // the start has nothing left to kill.
          manager->doubleScoreCall_.reset();
          manager->startDoubleScore();
        }
      },
      self);
}

void GUIManager::startDoubleScore() {
  // The player may have left play meanwhile (the pause menu); then the level ends as usual.
  if (!currentState_ || currentState_->name() != GameplayGUIManagerState::NAME) return;
  if (!eventBus_) return;
  // Sent before the screen is asked for, so that play is told to stop before the double-score
  // panel comes up.
  core::eventbus::send<game::GameplayPaused>(*eventBus_);
  sendGuiEvent(*eventBus_, GuiEvent::GUI_DOUBLESCOREPANEL_SHOW);
}

// Works at either stage of waiting: disarming covers a clear whose lines are not counted yet, and
// killing the call covers the wait for the banner. With neither pending it changes nothing, so it
// can be called repeatedly.
void GUIManager::cancelDoubleScore() {
  doubleScoreArmed_ = false;
  if (!doubleScoreCall_) return;
  // Without a current scene there is no tweener to ask, and the handle is simply dropped.
  if (auto* scene = display::Scene::currentOrNull()) scene->tweener().killDelayedCall(*doubleScoreCall_);
  doubleScoreCall_.reset();
}

bool GUIManager::isOpen(const std::string& page) const { return OpenScreens::isOpen(pm_.get(), page); }

}  // namespace zandle::ui
