#include "game/gameplay/controller/GameplayPartsFactory.h"

#include "core/assets/fileManager/IFileManager.h"
#include "game/gameplay/achievment/AchievementManager.h"
#include "game/gameplay/board/Board.h"
#include "game/gameplay/board/BoardGenerator.h"
#include "game/gameplay/board/ScoreCalculator.h"
#include "game/gameplay/board/WordValidator.h"
#include "game/gameplay/goal/GoalProcessor.h"
#include "game/gameplay/particle/ParticleManager.h"
#include "game/gameplay/powerup/PowerupManager.h"
#include "game/gameplay/tile/BaseTileMotionController.h"

namespace zandle::game {

namespace {
constexpr const char* LOCALE = "en-US";
}

std::shared_ptr<IBoard> GameplayPartsFactory::createBoard(const GameplayServices& services,
                                                          std::shared_ptr<const setting::GameSettings> settings) {
  return Board::create(Board::Services{
      std::make_shared<BoardGenerator>(LOCALE), std::make_shared<WordValidator>(*services.files),
      std::make_shared<ScoreCalculator>(), std::make_shared<BaseTileMotionController>(services.eventBus), LOCALE,
      createTileViewFactory(services), services.store, services.eventBus, std::move(settings),
      createBoardView(services)});
}

std::shared_ptr<IGoalProcessor> GameplayPartsFactory::createGoalProcessor(const GameplayServices& services) {
  return GoalProcessor::create(services.eventBus, services.texts, services.store);
}

std::shared_ptr<IPowerupManager> GameplayPartsFactory::createPowerupManager(
    const GameplayServices& services, std::shared_ptr<const setting::GameSettings> settings) {
  return std::make_shared<PowerupManager>(services.eventBus, services.store, std::move(settings));
}

std::shared_ptr<IParticleManager> GameplayPartsFactory::createParticleManager(const GameplayServices& services) {
  return ParticleManager::create(services.textures, services.eventBus);
}

std::shared_ptr<IAchievementManager> GameplayPartsFactory::createAchievementManager(const GameplayServices& services) {
  return AchievementManager::create(services.eventBus, services.store, services.texts);
}

}  // namespace zandle::game
