#pragma once

#include <memory>

#include "game/gameplay/controller/IGameplayPartsFactory.h"

namespace zandle::game {

// The real parts: the board for "en-US" on the shipped word list with its view and tile views, the
// goal processor, the power-up manager, the dormant particle manager and the achievements.
class GameplayPartsFactory : public IGameplayPartsFactory {
 public:
  static constexpr const char* LOCALE = "en-US";

  std::shared_ptr<IBoard> createBoard(const GameplayServices& services,
                                      std::shared_ptr<const setting::GameSettings> settings) override;
  std::shared_ptr<IGoalProcessor> createGoalProcessor(const GameplayServices& services) override;
  std::shared_ptr<IPowerupManager> createPowerupManager(const GameplayServices& services,
                                                        std::shared_ptr<const setting::GameSettings> settings) override;
  std::shared_ptr<IParticleManager> createParticleManager(const GameplayServices& services) override;
  std::shared_ptr<IAchievementManager> createAchievementManager(const GameplayServices& services) override;
};

}  // namespace zandle::game
