#include "game/gameplay/powerup/PowerupManager.h"

#include "game/StoredValue.h"
#include "game/gameplay/event/EventBusConstants.h"
#include "game/gameplay/event/GameplayEvent.h"
#include "game/gameplay/powerup/BombTilePowerup.h"
#include "game/gameplay/powerup/TimerPowerup.h"
#include "game/gameplay/powerup/WildcardTilePowerup.h"
#include "setting/StorageConstants.h"

namespace zandle::game {

using setting::StorageConstants;

namespace {

const PowerupKind BOMB = typeid(IBombTilePowerup);
const PowerupKind TIMER = typeid(ITimerPowerup);
const PowerupKind WILDCARD = typeid(IWildcardTilePowerup);

}  // namespace

PowerupManager::PowerupManager(std::shared_ptr<core::eventbus::ITovEventBus> eventBus,
                               std::shared_ptr<core::storage::IStorageManager> store,
                               std::shared_ptr<const setting::GameSettings> settings)
    : eventBus_(std::move(eventBus)), store_(std::move(store)), settings_(std::move(settings)) {}

PowerupManager::~PowerupManager() { destroy(); }

void PowerupManager::init() {
  reset();
  if (startLevelListener_) return;
  const std::string topic = EventBusConstants::TOPIC_GAMEPLAY;
  startLevelListener_ = platform::makeListener([this](platform::Event&) { handleStartLevel(); });
  goalAchievedListener_ = platform::makeListener([this](platform::Event&) { handleGoalAchieved(); });
  gameScoreChangedListener_ = platform::makeListener([this](platform::Event& event) {
    if (const int* score = std::any_cast<int>(&event.data())) handleGameScoreChanged(*score);
  });
  allTilesClearedListener_ = platform::makeListener([this](platform::Event&) { handleAllTilesCleared(); });
  eventBus_->addEventListener(GameplayEvent::GAMEPLAY_START_NEXT_LEVEL, startLevelListener_, false, topic);
  eventBus_->addEventListener(GameplayEvent::GAMEPLAY_GOAL_ACHIEVED, goalAchievedListener_, false, topic);
  eventBus_->addEventListener(GameplayEvent::GAMEPLAY_GAME_SCORE_CHANGED, gameScoreChangedListener_, false, topic);
  eventBus_->addEventListener(GameplayEvent::GAMEPLAY_ALL_TILES_CLEARED, allTilesClearedListener_, false, topic);
}

void PowerupManager::destroy() {
  if (!startLevelListener_) return;
  const std::string topic = EventBusConstants::TOPIC_GAMEPLAY;
  eventBus_->removeEventListener(GameplayEvent::GAMEPLAY_START_NEXT_LEVEL, startLevelListener_, topic);
  eventBus_->removeEventListener(GameplayEvent::GAMEPLAY_GOAL_ACHIEVED, goalAchievedListener_, topic);
  eventBus_->removeEventListener(GameplayEvent::GAMEPLAY_GAME_SCORE_CHANGED, gameScoreChangedListener_, topic);
  eventBus_->removeEventListener(GameplayEvent::GAMEPLAY_ALL_TILES_CLEARED, allTilesClearedListener_, topic);
  startLevelListener_.reset();
  goalAchievedListener_.reset();
  gameScoreChangedListener_.reset();
  allTilesClearedListener_.reset();
}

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

std::shared_ptr<IPowerup> PowerupManager::tryToUsePowerup(PowerupKind kind) {
  const auto count = countFor(kind);
  if (!count || this->*count <= 0) return nullptr;
  std::shared_ptr<IPowerup> powerup;
  if (kind == BOMB) powerup = std::make_shared<BombTilePowerup>(0, 0, 0);
  if (kind == WILDCARD) powerup = std::make_shared<WildcardTilePowerup>(0, 0, 0);
  if (kind == TIMER) powerup = std::make_shared<TimerPowerup>();
  --(this->*count);
  send(GameplayEvent::GAMEPLAY_POWERUP_APPLIED, powerup);
  return powerup;
}

void PowerupManager::reset() {
  _bombPowerupsCount = 0;
  _timerPowerupsCount = 0;
  _wildcardPowerupsCount = 0;
  _bombPowerupChargerScoreValue = 0;
  _prevGameScore = 0;
  _isBombPowerupChargerActive = false;
  _areAllTilesCleared = false;
  send(GameplayEvent::GAMEPLAY_POWERUP_REMOVED_FROM_INVENTORY, TIMER);
  send(GameplayEvent::GAMEPLAY_POWERUP_REMOVED_FROM_INVENTORY, BOMB);
  send(GameplayEvent::GAMEPLAY_POWERUP_REMOVED_FROM_INVENTORY, WILDCARD);
}

void PowerupManager::handleStartLevel() {
  _isBombPowerupChargerActive = false;
  _areAllTilesCleared = false;
}

void PowerupManager::handleGoalAchieved() {
  _isBombPowerupChargerActive = true;
  send(GameplayEvent::GAMEPLAY_POWERUP_CHARGING_STARTED, BOMB);
}

void PowerupManager::handleGameScoreChanged(int score) {
  if (_areAllTilesCleared) return;
  if (!_isBombPowerupChargerActive) {
    _prevGameScore = score;
    return;
  }
  const int chargeScore = settings_->powerupBombChargingScore();
  _bombPowerupChargerScoreValue += score - _prevGameScore;
  _prevGameScore = score;
  send(GameplayEvent::GAMEPLAY_POWERUP_CHARGING_PROGRESS,
       static_cast<double>(_bombPowerupChargerScoreValue) / static_cast<double>(chargeScore));
  if (_bombPowerupChargerScoreValue >= chargeScore) {
    _bombPowerupChargerScoreValue -= chargeScore;
    send(GameplayEvent::GAMEPLAY_POWERUP_CHARGING_FINISHED, BOMB);
    send(GameplayEvent::GAMEPLAY_POWERUP_CHARGING_STARTED, BOMB);
    addBombPowerup();
  }
}

void PowerupManager::handleAllTilesCleared() { _areAllTilesCleared = true; }

void PowerupManager::addBombPowerup() {
  ++_bombPowerupsCount;
  send(GameplayEvent::GAMEPLAY_POWERUP_ADDED_TO_INVENTORY, BOMB);
}

void PowerupManager::send(const char* type, std::any data) {
  eventBus_->dispatchEvent(std::make_shared<GameplayEvent>(type, std::move(data)), EventBusConstants::TOPIC_GAMEPLAY);
}

void PowerupManager::saveUnfinishedSessionData() {
  store_->saveData(StorageConstants::KEY_POWERUPMANAGER_BOMB_POWERUPS_COUNT, _bombPowerupsCount);
  store_->saveData(StorageConstants::KEY_POWERUPMANAGER_IS_BOMB_POWERUP_CHARGER_ACTIVE, _isBombPowerupChargerActive);
  store_->saveData(StorageConstants::KEY_POWERUPMANAGER_BOMB_POWERUP_CHARGER_SCORE_VALUE,
                   _bombPowerupChargerScoreValue);
  store_->saveData(StorageConstants::KEY_POWERUPMANAGER_PREV_GAME_SCORE, _prevGameScore);
  store_->saveData(StorageConstants::KEY_POWERUPMANAGER_ARE_ALL_TILES_CLEAR, _areAllTilesCleared);
}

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
