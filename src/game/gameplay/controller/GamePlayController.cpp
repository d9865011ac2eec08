/*
 * Drives a game from its first level to its end by reacting to events from the screens, the board
 * and the application. `create` builds the parts and registers the handlers; after that the
 * handlers change the level number, the completed flag and the pause flag, and pass the work on to
 * the board, the goals and the power-ups. Level ends and restarts go out as events, so other
 * listeners take part in them. A second path stores the running game when the application is
 * deactivated and restores it on request, with a session timestamp telling whose save is in the
 * store.
 */
#include "game/gameplay/controller/GamePlayController.h"

#include <cmath>
#include <limits>

#include "core/app/ApplicationEvent.h"
#include "core/common/ErrorLog.h"
#include "core/sounds/ISoundManager.h"
#include "core/storage/IStorageManager.h"
#include "display/Point.h"
#include "game/StoredValue.h"
#include "game/gameplay/achievment/IAchievementManager.h"
#include "game/gameplay/board/IBoard.h"
#include "game/gameplay/board/IBoardView.h"
#include "game/gameplay/controller/SoundMute.h"
#include "game/gameplay/controller/UnfinishedGameCheck.h"
#include "game/gameplay/event/GameplayEvents.h"
#include "game/gameplay/goal/IGoalProcessor.h"
#include "game/gameplay/particle/IParticleManager.h"
#include "game/gameplay/powerup/IBombTilePowerup.h"
#include "game/gameplay/powerup/IPowerupManager.h"
#include "game/gameplay/powerup/ITimerPowerup.h"
#include "game/gameplay/powerup/IWildcardTilePowerup.h"
#include "setting/SoundConstants.h"
#include "setting/StorageConstants.h"
#include "ui/guimanager/GuiEvent.h"
#include "xelor/IAnalyticManager.h"
#include "xelor/analytics/utils/IDateClock.h"

namespace zandle::game {

using core::eventbus::send;
using K = setting::StorageConstants;
using ui::GuiEvent;

std::shared_ptr<GamePlayController> GamePlayController::create(GameplayServices services,
                                                               std::shared_ptr<const setting::GameSettings> settings,
                                                               std::shared_ptr<IGameplayPartsFactory> parts) {
  // Building is a second step because `registerListeners` calls `weak_from_this`, which yields an
  // empty pointer until a shared_ptr owns the object. The constructor is private, so `make_shared`
  // cannot be used here.
  std::shared_ptr<GamePlayController> controller(
      new GamePlayController(std::move(services), std::move(settings), std::move(parts)));
  controller->build();
  return controller;
}

// `statistic_` and `subscriptions_` are made from `s_`, not from the parameter, which has been
// moved from by then. This relies on `s_` being declared before them. The timestamp starts as
// not-a-number, which means that this run owns no stored game.
GamePlayController::GamePlayController(GameplayServices services, std::shared_ptr<const setting::GameSettings> settings,
                                       std::shared_ptr<IGameplayPartsFactory> parts)
    : s_(std::move(services)),
      settings_(std::move(settings)),
      parts_(std::move(parts)),
      statistic_(s_.store),
      sessionTimestamp_(std::numeric_limits<double>::quiet_NaN()),
      subscriptions_(s_.eventBus) {}

GamePlayController::~GamePlayController() = default;

void GamePlayController::build() {
  // The stored records are read before any listener exists, since a time over compares against
  // them and writes them all back.
  statistic_.load();
  registerListeners();
  board_ = parts_->createBoard(s_, settings_);
  goalProcessor_ = parts_->createGoalProcessor(s_);
  goalProcessor_->init();
  powerups_ = parts_->createPowerupManager(s_, settings_);
  powerups_->init();
  particles_ = parts_->createParticleManager(s_);
  particles_->init();
  achievements_ = parts_->createAchievementManager(s_);
  achievements_->init();

  // A stored game that cannot be resumed is taken off offer before any screen can offer it.
  if (StoredValue::asBool(s_.store->loadData(K::KEY_GAMEPLAYCONTROLLER_HAS_UNFINISHED_SESSION).value_or(false),
                          false)) {
    if (auto failed = UnfinishedGameCheck::firstFailure(*s_.store)) discardUnfinishedGame(*failed);
  }

  // The stored setting is applied before the music starts, so the first sound already follows it.
  // A value that is not usable as a boolean falls back to the default.
  const bool muted = StoredValue::asBool(
      s_.store->loadOrSetDefaultData(K::KEY_SETTINGS_IS_SOUND_MUTE, K::DEFAULT_SETTINGS_IS_SOUND_MUTE),
      K::DEFAULT_SETTINGS_IS_SOUND_MUTE);
  if (s_.sound) {
    applySoundMute(*s_.sound, muted);
    s_.sound->playSound(setting::SoundConstants::SND_BACKGROUND_MUSIC, 0, 0.5, -1);
  }
}

void GamePlayController::registerListeners() {
  // The listeners get a weak pointer: `subscriptions_` is a member, so a shared one held there
  // would keep the controller alive through itself.
  const std::weak_ptr<GamePlayController> self = weak_from_this();
  auto& s = subscriptions_;
  const std::string gui = GuiEvent::TOPIC;
  s.onScene(GuiEvent::GUI_GAMEPANEL_ROOT_CREATED, self, &GamePlayController::handleRootCreated, gui);
  s.onScene(GuiEvent::GUI_LEVELENDPANEL_SHOW, self, &GamePlayController::pauseGame, gui);
  s.onScene(GuiEvent::GUI_LEVELENDPANEL_CLOSED, self, &GamePlayController::handleLevelEndClosed, gui);
  s.onScene(GuiEvent::GUI_GAMEPANEL_TILE_POWERUP_DRAG_MOVE, self, &GamePlayController::handleDragMove, gui);
  s.onScene(GuiEvent::GUI_GAMEPANEL_TILE_POWERUP_DRAG_STARTED, self, &GamePlayController::handleDragStarted, gui);
  s.onScene(GuiEvent::GUI_GAMEPANEL_TILE_POWERUP_DRAG_FINISHED, self, &GamePlayController::handleDragFinished, gui);
  s.onScene(GuiEvent::GUI_DOUBLESCOREPANEL_CLOSED, self, &GamePlayController::handleDoubleScoreClosed, gui);
  s.onScene(GuiEvent::GUI_GAMEPANEL_SHOW, self, &GamePlayController::handleGamePanelShow, gui);

  s.listen<GameplayStarted>(self, &GamePlayController::resumeGame);
  // `startNextLevel` sends this event itself, so the goal processor moves on through the same
  // event as the other listeners.
  s.listen<StartNextLevel>(self, [](GamePlayController& c, const LevelInfo&) { c.goalProcessor_->startNewLevel(); });
  s.listen<WordScoreChanged>(self, [](GamePlayController&, const WordInfo&) {});
  s.listen<GoalAchieved>(self,
                         [](GamePlayController& c, const std::shared_ptr<const IGoal>&) { c.handleGoalAchieved(); });
  s.listen<TimeOver>(self, &GamePlayController::handleTimeOver);
  s.listen<RestartGame>(self, &GamePlayController::handleRestartGame);
  s.listen<TileSelectedAndApproved>(self, [](GamePlayController& c, const std::shared_ptr<ITile>&) {
    c.playSound(setting::SoundConstants::SND_TILE_SELECT);
  });
  s.listen<TileUnselectedAndApproved>(self, [](GamePlayController& c, const std::shared_ptr<ITile>&) {
    c.playSound(setting::SoundConstants::SND_TILE_SELECT);
  });
  s.listen<TileForceSelectionToRemove>(self, &GamePlayController::handleForceSelectionToRemove);
  s.listen<AllTilesCleared>(self, [](GamePlayController&) {});
  s.listen<SaveUnfinishedSessionState>(self, &GamePlayController::saveUnfinishedSession);
  s.listen<LoadUnfinishedSessionState>(self, &GamePlayController::loadUnfinishedSession);

  s.on(core::app::ApplicationEvent::ACTIVATE_APP, self, [](GamePlayController&) {});
  s.on(core::app::ApplicationEvent::DEACTIVATE_APP, self, &GamePlayController::handleDeactivate);
}

void GamePlayController::updateLogic(double dT) {
  // Testing `board_` is enough for the particles too, because `build` makes both before `create`
  // returns. While paused, neither time nor drawing advances here.
  if (paused_ || !board_) return;
  board_->updateLogic(dT);
  particles_->updateLogic(dT);
}

void GamePlayController::render(double phase) {
  if (paused_ || !board_) return;
  board_->render(phase);
  particles_->render(phase);
}

void GamePlayController::destroy() {
  // The game's music goes with it, at once: a channel left behind would outlive the display's clocks.
  if (s_.sound) {
    if (auto music = s_.sound->getSound(setting::SoundConstants::SND_BACKGROUND_MUSIC)) music->stop(true);
  }
  // The board goes while the listeners are still registered, and only then are they dropped.
  // `board_` itself is kept, so the result getters still have an object to ask.
  if (board_) board_->destroy();
  subscriptions_.clear();
  viewsRoot_.reset();
}

void GamePlayController::playSound(const char* name) {
  if (s_.sound) s_.sound->playSound(name);
}

// ---- The level flow ----

void GamePlayController::startGame() {
  // The state is reset here except for the pause flag, which `GameplayStarted` clears through
  // `resumeGame`. Clearing `resumedSinceStart_` makes the next level 1 panel begin a new stored
  // session instead of keeping a resumed one.
  levelNum_ = 1;
  levelCompleted_ = false;
  resumedSinceStart_ = false;
  if (viewsRoot_) {
    board_->view()->attachToRoot(viewsRoot_);
  } else {
    // A missing root is reported and the start goes on: the board is still initialised, but its
    // view is not attached to anything here.
    core::ErrorLog::add("The game starts before the in-game screen announced its board root");
  }
  board_->init(1, true);
  goalProcessor_->reset();
  powerups_->reset();
  achievements_->reset();
  powerupInUse_.reset();
  if (s_.analytics) s_.analytics->beginSession();
}

void GamePlayController::pauseGame() {
  paused_ = true;
  board_->setPaused(true);
}

void GamePlayController::resumeGame() {
  paused_ = false;
  board_->setPaused(false);
}

void GamePlayController::startNextLevel() {
  ++levelNum_;
  levelCompleted_ = false;
  // Undoes the freeze made when the previous goal was achieved.
  goalProcessor_->unfreeze();
  board_->init(levelNum_, false);
  // The event's data is built before the send, so it takes the next goal before this class's own
  // listener calls `startNewLevel`.
  send<StartNextLevel>(*s_.eventBus, LevelInfo(levelNum_, goalProcessor_->getNextGoal()));
}

// The result sent is this controller itself, not a snapshot. Its getters read the current level
// and board, so a listener that keeps it will see the values of later levels, and also shares
// ownership of the controller.
void GamePlayController::finishLevel() { send<LevelFinished>(*s_.eventBus, getGameResult()); }

void GamePlayController::handleGoalAchieved() {
  // Reaching the goal does not end the level; play goes on until the time is over or the
  // double-score screen closes. The freeze lasts until `startNextLevel`.
  goalProcessor_->freeze();
  levelCompleted_ = true;
  playSound(setting::SoundConstants::SND_GOAL_ACHIEVED);
}

void GamePlayController::handleTimeOver() {
  // The records are saved at every time over, even when a timer power-up then keeps the level
  // going.
  statistic_.updateAndSave(*this);
  // A timer power-up is spent only while the goal is still open. If using it succeeds, the level
  // continues and no `LevelFinished` is sent; with none left, or on a refusal, the level ends.
  if (!levelCompleted_ && powerups_->getInstancesCount(typeid(ITimerPowerup)) > 0) {
    if (powerups_->tryToUsePowerup(typeid(ITimerPowerup))) return;
  }
  finishLevel();
}

void GamePlayController::handleRestartGame() {
  // The session must end before `startGame`, which begins the next one.
  if (s_.analytics) s_.analytics->endSession();
  startGame();
}

void GamePlayController::handleForceSelectionToRemove() {
  // With nothing selected there is nothing to remove, so no sound is played.
  if (!board_->getSelectedString().empty()) playSound(setting::SoundConstants::SND_TILE_SELECT);
}

// ---- Screen events ----

void GamePlayController::handleRootCreated(platform::Event& event) {
  // The first root wins: a later announcement, or one after `setViewsRoot` has set a root, changes
  // nothing.
  if (viewsRoot_) return;
  // The pointer form of `any_cast` gives null instead of throwing when the type differs. The match
  // is exact, so the sender must pass a `shared_ptr<display::Sprite>`, not a pointer to a derived
  // class.
  const auto* root = std::any_cast<std::shared_ptr<display::Sprite>>(&event.data());
  if (!root || !*root) {
    core::ErrorLog::add("\"event.gui.gamePanel.rootCreated\" carries no board root");
    return;
  }
  viewsRoot_ = *root;
  particles_->setRootForBoardParticles(viewsRoot_);
}

void GamePlayController::handleLevelEndClosed(platform::Event& event) {
  const auto* next = std::any_cast<bool>(&event.data());
  // Only a payload of true leads to the next level. False, or data of another type, restarts the
  // game, and this goes through the event so that the other listeners hear of it;
  // `handleRestartGame` does the rest.
  if (next && *next) {
    startNextLevel();
  } else {
    send<RestartGame>(*s_.eventBus);
  }
}

void GamePlayController::handleDragMove(platform::Event& event) {
  const auto* point = std::any_cast<display::Point>(&event.data());
  // A move counts only after a drag start has named a power-up. The kind stays set after the drag,
  // until another start replaces it or `startGame` clears it.
  if (!point || !powerupInUse_) return;
  // The casts drop the fraction, so 12.9 becomes 12.
  board_->markTileByPowerup(static_cast<int>(point->x), static_cast<int>(point->y), *powerupInUse_);
}

void GamePlayController::handleDragStarted(platform::Event& event) {
  // Data of another type leaves the previous kind in place.
  if (const auto* kind = std::any_cast<PowerupKind>(&event.data())) powerupInUse_ = *kind;
}

void GamePlayController::handleDragFinished(platform::Event& event) {
  const auto* kind = std::any_cast<PowerupKind>(&event.data());
  // A power-up is taken only when the board would apply it now; the mark goes at every drag end,
  // because the board refuses touches while a tile is marked.
  if (kind && !paused_ && board_->getTileMarkedByPowerup() && board_->isPowerupInputAccepted()) {
    // The kind comes from this event, not from `powerupInUse_`. Only the bomb and the wildcard act
    // on a tile, so a timer power-up dropped on the board is not spent.
    const bool bomb = *kind == PowerupKind(typeid(IBombTilePowerup));
    const bool wildcard = *kind == PowerupKind(typeid(IWildcardTilePowerup));
    // The order matters: `tryToUsePowerup` stands last, so it runs only once the kind and the
    // count have passed.
    if ((bomb || wildcard) && powerups_->getInstancesCount(*kind) > 0 && powerups_->tryToUsePowerup(*kind)) {
      // Applied before the mark is cleared below, since the marked tile is the target.
      board_->applyPowerupToMarkedTile(*kind);
      if (bomb) playSound(setting::SoundConstants::SND_APPLY_BOMB_POWERUP);
    }
  }
  board_->clearPowerupMark();
}

void GamePlayController::handleDoubleScoreClosed() {
  // A level ended through the double-score screen counts like any other.
  statistic_.updateAndSave(*this);
  // No timer power-up is tried on this path, unlike in `handleTimeOver`.
  finishLevel();
}

void GamePlayController::handleGamePanelShow() {
  // Later levels belong to the session begun at level 1. A game resumed at a higher level has
  // already stored its timestamp in `loadUnfinishedSession`.
  if (levelNum_ == 1) beginUnfinishedGame();
}

// ---- IGameResult ----

int GamePlayController::getLevelScore() const { return board_->levelScore(); }
int GamePlayController::getGameScore() const { return board_->gameScore(); }
int GamePlayController::getClearedRowsCount() const { return board_->getEmptyRowsCount(); }
int GamePlayController::getClearedColumnsCount() const { return board_->getEmptyColumnsCount(); }
std::string GamePlayController::getBestWord() const { return board_->bestWord(); }
int GamePlayController::getBestWordScore() const { return board_->bestWordScore(); }

// ---- The unfinished game ----

double GamePlayController::now() const {
  // A clock passed in the services takes precedence; the system clock is the fallback.
  const auto clock = s_.clock ? s_.clock : xelor::analytics::utils::IDateClock::system();
  // Whole milliseconds of a present-day date fit a double exactly, which lets `handleDeactivate`
  // compare timestamps for equality.
  return static_cast<double>(clock->now().time_since_epoch().count());
}

void GamePlayController::beginUnfinishedGame() {
  if (resumedSinceStart_) {
    // The resumed game stays on offer until this run saves over it.
    s_.store->saveData(K::KEY_GAMEPLAYCONTROLLER_UNFINISHED_SESSION_TIMESTAMP, sessionTimestamp_);
    return;
  }
  sessionTimestamp_ = now();
  // The batch object lives to the end of the function, so both writes fall into it. From here on
  // an older save is no longer offered, because its flag is now false.
  auto batch = s_.store->beginBatch();
  s_.store->saveData(K::KEY_GAMEPLAYCONTROLLER_UNFINISHED_SESSION_TIMESTAMP, sessionTimestamp_);
  s_.store->saveData(K::KEY_GAMEPLAYCONTROLLER_HAS_UNFINISHED_SESSION, false);
}

void GamePlayController::handleDeactivate() {
  // Not-a-number means no game was begun or resumed in this run, so there is nothing to save.
  if (std::isnan(sessionTimestamp_)) return;
  const auto stored = s_.store->loadData(K::KEY_GAMEPLAYCONTROLLER_UNFINISHED_SESSION_TIMESTAMP);
  // A different timestamp means that the stored session is not this run's. With 1000 held here and
  // 2000 in the store, the function leaves that save untouched.
  if (!stored || !stored->is_number() || stored->get<double>() != sessionTimestamp_) return;
  auto batch = s_.store->beginBatch();
  // `saveUnfinishedSession` answers this event, as can other listeners with their own data. Their
  // writes must be done before the flag is set on the next line.
  send<SaveUnfinishedSessionState>(*s_.eventBus);
  s_.store->saveData(K::KEY_GAMEPLAYCONTROLLER_HAS_UNFINISHED_SESSION, true);
}

void GamePlayController::saveUnfinishedSession() {
  // Runs inside the batch opened by `handleDeactivate`. Only the controller's own two values are
  // written here; the power-ups and the goals store theirs.
  s_.store->saveData(K::KEY_GAMEPLAYCONTROLLER_LEVELNUM, levelNum_);
  s_.store->saveData(K::KEY_GAMEPLAYCONTROLLER_ISGOALACHIEVED, levelCompleted_);
  powerups_->saveUnfinishedSessionData();
  goalProcessor_->saveUnfinishedSessionData();
}

void GamePlayController::loadUnfinishedSession() {
  if (!StoredValue::asBool(s_.store->loadData(K::KEY_GAMEPLAYCONTROLLER_HAS_UNFINISHED_SESSION).value_or(false),
                           false)) {
    core::ErrorLog::add("No unfinished game is stored to resume");
    return;
  }
  // The rules are checked again before anything is restored, so a save that fails leaves the level
  // number and the parts as they were.
  if (auto failed = UnfinishedGameCheck::firstFailure(*s_.store)) {
    discardUnfinishedGame(*failed);
    return;
  }
  // A run that already has a session keeps its timestamp; otherwise the resume gives it one.
  // Storing it makes the save this run's, so a later deactivation may overwrite it.
  if (std::isnan(sessionTimestamp_)) sessionTimestamp_ = now();
  {
    // The inner scope closes the batch before the values are read below.
    auto batch = s_.store->beginBatch();
    s_.store->saveData(K::KEY_GAMEPLAYCONTROLLER_UNFINISHED_SESSION_TIMESTAMP, sessionTimestamp_);
    s_.store->saveData(K::KEY_GAMEPLAYCONTROLLER_HAS_UNFINISHED_SESSION, true);
  }
  levelNum_ = StoredValue::asInt(
      s_.store->loadOrSetDefaultData(K::KEY_GAMEPLAYCONTROLLER_LEVELNUM, K::DEFAULT_GAMEPLAYCONTROLLER_LEVELNUM),
      K::DEFAULT_GAMEPLAYCONTROLLER_LEVELNUM);
  levelCompleted_ = StoredValue::asBool(s_.store->loadOrSetDefaultData(K::KEY_GAMEPLAYCONTROLLER_ISGOALACHIEVED,
                                                                       K::DEFAULT_GAMEPLAYCONTROLLER_ISGOALACHIEVED),
                                        K::DEFAULT_GAMEPLAYCONTROLLER_ISGOALACHIEVED);
  powerups_->loadUnfinishedSessionData();
  goalProcessor_->loadUnfinishedSessionData();
  // Set last, once everything is restored. If the resumed game is at level 1, the panel's show
  // event then reaches `beginUnfinishedGame`, which would otherwise clear the flag and take the
  // save off offer.
  resumedSinceStart_ = true;
}

void GamePlayController::discardUnfinishedGame(const std::string& key) {
  {
    // Both writes share one batch, which the scope closes before the fault is logged. The other
    // stored values stay; clearing the flag is what stops the game from being offered.
    auto batch = s_.store->beginBatch();
    s_.store->saveData(K::KEY_GAMEPLAYCONTROLLER_HAS_UNFINISHED_SESSION, false);
    s_.store->saveData(K::KEY_GAMEPLAYCONTROLLER_UNFINISHED_SESSION_TIMESTAMP,
                       K::DEFAULT_GAMEPLAYCONTROLLER_UNFINISHED_SESSION_TIMESTAMP);
  }
  core::ErrorLog::add("The unfinished game was discarded: \"" + key + "\" does not fit the rest of the save");
}

}  // namespace zandle::game
