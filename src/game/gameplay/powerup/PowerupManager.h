#pragma once

#include <cstdint>
#include <memory>

#include "core/eventbus/ITovEventBus.h"
#include "core/eventbus/Subscriptions.h"
#include "core/storage/IStorageManager.h"
#include "game/gameplay/powerup/IPowerupManager.h"
#include "setting/GameSettings.h"

namespace zandle::game {

// The stock of power-ups and the bomb charger: once the level's goal is met, every point of game score
// charges the bomb, and each time the charge reaches the settings' bomb charge score a bomb joins the
// stock (at most one per score change; the rest carries over). Held by a shared pointer: `init` listens
// for it through a weak one.
class PowerupManager : public IPowerupManager, public std::enable_shared_from_this<PowerupManager> {
 public:
  PowerupManager(std::shared_ptr<core::eventbus::ITovEventBus> eventBus,
                 std::shared_ptr<core::storage::IStorageManager> store,
                 std::shared_ptr<const setting::GameSettings> settings);
  ~PowerupManager() override;

  void init() override;
  std::vector<PowerupKind> getAvailablePowerups() const override;
  std::int32_t getInstancesCount(PowerupKind kind) const override;
  std::shared_ptr<IPowerup> tryToUsePowerup(PowerupKind kind) override;
  void reset() override;
  void destroy() override;

  void loadUnfinishedSessionData() override;
  void saveUnfinishedSessionData() override;

 private:
  void handleStartLevel();
  void handleGoalAchieved();
  void handleGameScoreChanged(int score);
  void handleAllTilesCleared();
  void addBombPowerup();
  static std::int32_t PowerupManager::*countFor(PowerupKind kind);

  std::shared_ptr<core::eventbus::ITovEventBus> eventBus_;
  std::shared_ptr<core::storage::IStorageManager> store_;
  std::shared_ptr<const setting::GameSettings> settings_;

  std::int32_t _bombPowerupsCount = 0;
  std::int32_t _timerPowerupsCount = 0;
  std::int32_t _wildcardPowerupsCount = 0;
  bool _isBombPowerupChargerActive = false;
  std::int32_t _bombPowerupChargerScoreValue = 0;
  std::int32_t _prevGameScore = 0;
  bool _areAllTilesCleared = false;

  core::eventbus::Subscriptions subscriptions_;
};

}  // namespace zandle::game
