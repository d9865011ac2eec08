/*
 * Separates the making of the parts from the code that uses them: each method takes the whole
 * bundle of services and returns a part behind its interface, so the caller never names a concrete
 * class.
 */
#pragma once

#include <memory>

#include "game/gameplay/controller/GameplayServices.h"

namespace zandle::setting {
class GameSettings;
}

namespace zandle::game {

class IBoard;
class IGoalProcessor;
class IPowerupManager;
class IParticleManager;
class IAchievementManager;

// Makes the controller's parts, so that tests can give the board a recording view and a fixed grid.
class IGameplayPartsFactory {
 public:
  // Virtual, so that deleting a factory through this interface runs the derived destructor.
  virtual ~IGameplayPartsFactory() = default;

  // The settings are shared but const, so the board can keep them without changing them.
  virtual std::shared_ptr<IBoard> createBoard(const GameplayServices& services,
                                              std::shared_ptr<const setting::GameSettings> settings) = 0;
  virtual std::shared_ptr<IGoalProcessor> createGoalProcessor(const GameplayServices& services) = 0;
  virtual std::shared_ptr<IPowerupManager> createPowerupManager(
      const GameplayServices& services, std::shared_ptr<const setting::GameSettings> settings) = 0;
  virtual std::shared_ptr<IParticleManager> createParticleManager(const GameplayServices& services) = 0;
  virtual std::shared_ptr<IAchievementManager> createAchievementManager(const GameplayServices& services) = 0;
};

}  // namespace zandle::game
