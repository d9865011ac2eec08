/*
 * Counts the power-ups in stock, spends them on request and turns game score into new bombs.
 * Events drive the charger: an achieved goal switches it on, score changes feed it, and a cleared
 * board or the start of a level stops it. Stock and partial charge carry over from level to level
 * until a reset. Restoring a session has to follow init, because init resets the state and would
 * wipe what was loaded.
 */
#include "game/gameplay/powerup/PowerupManager.h"

#include "game/StoredValue.h"
#include "game/gameplay/event/GameplayEvents.h"
#include "game/gameplay/powerup/BombTilePowerup.h"
#include "game/gameplay/powerup/TimerPowerup.h"
#include "game/gameplay/powerup/WildcardTilePowerup.h"
#include "setting/StorageConstants.h"

namespace zandle::game {

using core::eventbus::send;
using setting::StorageConstants;

namespace {

// Kinds are keyed by interface type, so a caller asks with typeid(IBombTilePowerup); the type of
// the implementing class matches none of the three.
const PowerupKind BOMB = typeid(IBombTilePowerup);
const PowerupKind TIMER = typeid(ITimerPowerup);
const PowerupKind WILDCARD = typeid(IWildcardTilePowerup);

}  // namespace

PowerupManager::PowerupManager(std::shared_ptr<core::eventbus::ITovEventBus> eventBus,
                               std::shared_ptr<core::storage::IStorageManager> store,
                               std::shared_ptr<const setting::GameSettings> settings)
    : eventBus_(std::move(eventBus)),
      store_(std::move(store)),
      settings_(std::move(settings)),
      subscriptions_(eventBus_) {}

PowerupManager::~PowerupManager() { destroy(); }

// Each call resets the stock, but the listeners are added only while there are none; a second set
// would run every handler twice per event.
void PowerupManager::init() {
  reset();
  if (!subscriptions_.empty()) return;
  // A weak pointer to itself exists only once a shared pointer owns the manager, so this step
  // cannot move into the constructor.
  const std::weak_ptr<PowerupManager> self = weak_from_this();
  subscriptions_.listen<StartNextLevel>(self, [](PowerupManager& m, const LevelInfo&) { m.handleStartLevel(); });
  subscriptions_.listen<GoalAchieved>(
      self, [](PowerupManager& m, const std::shared_ptr<const IGoal>&) { m.handleGoalAchieved(); });
  subscriptions_.listen<GameScoreChanged>(self, &PowerupManager::handleGameScoreChanged);
  subscriptions_.listen<AllTilesCleared>(self, &PowerupManager::handleAllTilesCleared);
}

// Emptying the subscriptions also lets a later init listen again; counts and charge stay as they
// are.
void PowerupManager::destroy() { subscriptions_.clear(); }

// Maps a kind to the member holding its count, so reading and spending share one lookup. An
// unknown kind gives null, which must be tested before it is applied to an object.
std::int32_t PowerupManager::*PowerupManager::countFor(PowerupKind kind) {
  if (kind == BOMB) return &PowerupManager::_bombPowerupsCount;
  if (kind == TIMER) return &PowerupManager::_timerPowerupsCount;
  if (kind == WILDCARD) return &PowerupManager::_wildcardPowerupsCount;
  return nullptr;
}

std::vector<PowerupKind> PowerupManager::getAvailablePowerups() const {
  std::vector<PowerupKind> kinds;
  if (_timerPowerupsCount > 0) kinds.push_back(TIMER);
  if (_bombPowerupsCount > 0) kinds.push_back(BOMB);
  if (_wildcardPowerupsCount > 0) kinds.push_back(WILDCARD);
  return kinds;
}

std::int32_t PowerupManager::getInstancesCount(PowerupKind kind) const {
  const auto count = countFor(kind);
  return count ? this->*count : 0;
}

// Spends one power-up of the kind. An unknown kind or an empty stock returns null with no event
// and no change. The count drops before PowerupApplied goes out, so a listener that asks for the
// count sees the stock already reduced.
std::shared_ptr<IPowerup> PowerupManager::tryToUsePowerup(PowerupKind kind) {
  const auto count = countFor(kind);
  if (!count || this->*count <= 0) return nullptr;
  std::shared_ptr<IPowerup> powerup;
  if (kind == BOMB) powerup = std::make_shared<BombTilePowerup>(0, 0, 0);
  if (kind == WILDCARD) powerup = std::make_shared<WildcardTilePowerup>(0, 0, 0);
  if (kind == TIMER) powerup = std::make_shared<TimerPowerup>();
  --(this->*count);
  send<PowerupApplied>(*eventBus_, powerup);
  return powerup;
}

// All fields are cleared before the first event, so listeners reading the manager find it empty
// whichever event they get. Subscriptions are left in place.
void PowerupManager::reset() {
  _bombPowerupsCount = 0;
  _timerPowerupsCount = 0;
  _wildcardPowerupsCount = 0;
  _bombPowerupChargerScoreValue = 0;
  _prevGameScore = 0;
  _isBombPowerupChargerActive = false;
  _areAllTilesCleared = false;
  send<PowerupRemovedFromInventory>(*eventBus_, TIMER);
  send<PowerupRemovedFromInventory>(*eventBus_, BOMB);
  send<PowerupRemovedFromInventory>(*eventBus_, WILDCARD);
}

// Charging waits for this level's goal; the charge already gathered is kept and continues from
// there.
void PowerupManager::handleStartLevel() {
  _isBombPowerupChargerActive = false;
  _areAllTilesCleared = false;
}

void PowerupManager::handleGoalAchieved() {
  _isBombPowerupChargerActive = true;
  send<PowerupChargingStarted>(*eventBus_, BOMB);
}

// Works on differences between total scores. With a charge score of 100, a charge of 80 and a
// total going from 500 to 550, the charge becomes 130, progress 1.3 is sent, one bomb is added and
// 30 remains.
void PowerupManager::handleGameScoreChanged(int score) {
  if (_areAllTilesCleared) return;
  if (!_isBombPowerupChargerActive) {
    // The baseline follows the score while the charger is off, so points earned before the goal
    // are not charged later.
    _prevGameScore = score;
    return;
  }
  const int chargeScore = settings_->powerupBombChargingScore();
  _bombPowerupChargerScoreValue += score - _prevGameScore;
  _prevGameScore = score;
  // Sent before the charge score is taken off, so the value can exceed 1, and the carried rest is
  // first reported at the next score change.
  send<PowerupChargingProgress>(*eventBus_,
                                static_cast<double>(_bombPowerupChargerScoreValue) / static_cast<double>(chargeScore));
  if (_bombPowerupChargerScoreValue >= chargeScore) {
    _bombPowerupChargerScoreValue -= chargeScore;
    send<PowerupChargingFinished>(*eventBus_, BOMB);
    send<PowerupChargingStarted>(*eventBus_, BOMB);
    addBombPowerup();
  }
}

// Later score changes are ignored entirely, baseline included, until a level starts or the manager
// is reset.
void PowerupManager::handleAllTilesCleared() { _areAllTilesCleared = true; }

void PowerupManager::addBombPowerup() {
  ++_bombPowerupsCount;
  send<PowerupAddedToInventory>(*eventBus_, BOMB);
}

void PowerupManager::saveUnfinishedSessionData() {
  store_->saveData(StorageConstants::KEY_POWERUPMANAGER_BOMB_POWERUPS_COUNT, _bombPowerupsCount);
  store_->saveData(StorageConstants::KEY_POWERUPMANAGER_IS_BOMB_POWERUP_CHARGER_ACTIVE, _isBombPowerupChargerActive);
  store_->saveData(StorageConstants::KEY_POWERUPMANAGER_BOMB_POWERUP_CHARGER_SCORE_VALUE,
                   _bombPowerupChargerScoreValue);
  store_->saveData(StorageConstants::KEY_POWERUPMANAGER_PREV_GAME_SCORE, _prevGameScore);
  store_->saveData(StorageConstants::KEY_POWERUPMANAGER_ARE_ALL_TILES_CLEAR, _areAllTilesCleared);
}

// Each missing value is replaced by its default. The previous score matters as much as the charge:
// with 1200 restored, a new total of 1250 adds 50, whereas a baseline of 0 would add all 1250.
void PowerupManager::loadUnfinishedSessionData() {
  const auto loadInt = [this](const char* key, int fallback) {
    return StoredValue::asInt(store_->loadOrSetDefaultData(key, fallback), fallback);
  };
  const auto loadBool = [this](const char* key, bool fallback) {
    return StoredValue::asBool(store_->loadOrSetDefaultData(key, fallback), fallback);
  };
  _bombPowerupsCount = loadInt(StorageConstants::KEY_POWERUPMANAGER_BOMB_POWERUPS_COUNT,
                               StorageConstants::DEFAULT_POWERUPMANAGER_BOMB_POWERUPS_COUNT);
  _isBombPowerupChargerActive = loadBool(StorageConstants::KEY_POWERUPMANAGER_IS_BOMB_POWERUP_CHARGER_ACTIVE,
                                         StorageConstants::DEFAULT_POWERUPMANAGER_IS_BOMB_POWERUP_CHARGER_ACTIVE);
  _bombPowerupChargerScoreValue = loadInt(StorageConstants::KEY_POWERUPMANAGER_BOMB_POWERUP_CHARGER_SCORE_VALUE,
                                          StorageConstants::DEFAULT_POWERUPMANAGER_BOMB_POWERUP_CHARGER_SCORE_VALUE);
  _prevGameScore = loadInt(StorageConstants::KEY_POWERUPMANAGER_PREV_GAME_SCORE,
                           StorageConstants::DEFAULT_POWERUPMANAGER_PREV_GAME_SCORE);
  _areAllTilesCleared = loadBool(StorageConstants::KEY_POWERUPMANAGER_ARE_ALL_TILES_CLEAR,
                                 StorageConstants::DEFAULT_POWERUPMANAGER_ARE_ALL_TILES_CLEAR);
}

}  // namespace zandle::game
