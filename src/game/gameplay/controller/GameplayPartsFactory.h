#pragma once

#include <memory>

#include "game/gameplay/board/IBoardView.h"
#include "game/gameplay/board/ITileViewFactory.h"
#include "game/gameplay/controller/IGameplayPartsFactory.h"

namespace zandle::game {

// The real parts: the board for "en-US" on the shipped word list, the goal processor, the power-up
// manager, the dormant particle manager and the achievements. The board's pictures come from the two
// view makers, which the views provide.
class GameplayPartsFactory : public IGameplayPartsFactory {
 public:
  std::shared_ptr<IBoard> createBoard(const GameplayServices& services,
                                      std::shared_ptr<const setting::GameSettings> settings) override;
  std::shared_ptr<IGoalProcessor> createGoalProcessor(const GameplayServices& services) override;
  std::shared_ptr<IPowerupManager> createPowerupManager(const GameplayServices& services,
                                                        std::shared_ptr<const setting::GameSettings> settings) override;
  std::shared_ptr<IParticleManager> createParticleManager(const GameplayServices& services) override;
  std::shared_ptr<IAchievementManager> createAchievementManager(const GameplayServices& services) override;

 protected:
  virtual std::shared_ptr<IBoardView> createBoardView(const GameplayServices& services) = 0;
  virtual std::shared_ptr<ITileViewFactory> createTileViewFactory(const GameplayServices& services) = 0;
};

}  // namespace zandle::game
