/*
 * Assembles the parts of a level from the bundle of services and hands each one back as a shared
 * pointer to its interface. The board takes most of the work: its view is made first, then its
 * helpers are gathered in one services struct that is moved into Board::create. The other parts
 * need a single call. The factory has no fields, so parts made from the same services are tied
 * together by what those hold: all of them get the same event bus, and all but the particle
 * manager the same store.
 */
#include "game/gameplay/controller/GameplayPartsFactory.h"

#include "core/app/IScreenResolutionResolver.h"
#include "core/assets/fileManager/IFileManager.h"
#include "game/gameplay/achievment/AchievementManager.h"
#include "game/gameplay/board/Board.h"
#include "game/gameplay/board/BoardGenerator.h"
#include "game/gameplay/board/BoardView.h"
#include "game/gameplay/board/ScoreCalculator.h"
#include "game/gameplay/board/WordListError.h"
#include "game/gameplay/board/WordValidator.h"
#include "game/gameplay/goal/GoalProcessor.h"
#include "game/gameplay/particle/ParticleManager.h"
#include "game/gameplay/powerup/PowerupManager.h"
#include "game/gameplay/tile/BaseTileMotionController.h"
#include "game/gameplay/tile/TileViewFactory.h"
#include "platform/Random.h"
#include "setting/BoardSeed.h"

namespace zandle::game {

std::shared_ptr<IBoard> GameplayPartsFactory::createBoard(const GameplayServices& services,
                                                          std::shared_ptr<const setting::GameSettings> settings) {
  // Tested before anything is built, because the word validator below dereferences files with no
  // test of its own.
  if (!services.files) throw WordListError("No file manager to read the word list from");
  // The view takes a copy of the settings pointer here. The board's share is moved out further
  // down, which leaves settings empty, so this call has to come before that move.
  auto view = BoardView::create(BoardView::Services{services.textures, services.store, services.pools,
                                                    services.eventBus, services.sound, settings, services.resolver});
  Board::Services board;
  // The letters draw from a source of their own, so other draws never move them (the driver's --seed).
  board.boardGenerator = std::make_shared<BoardGenerator>(LOCALE, platform::Random::own(setting::BoardSeed::value()));
  board.wordValidator = std::make_shared<WordValidator>(*services.files);
  board.scoreCalculator = std::make_shared<ScoreCalculator>();
  board.tileMotionController = std::make_shared<BaseTileMotionController>(services.eventBus);
  board.locale = LOCALE;
  // Without a resolver the tile textures use sub-folder index 1.
  board.tileViewFactory = std::make_shared<TileViewFactory>(
      services.textures, services.resolver ? services.resolver->getAssetsSubFolderIndexForTextures() : 1);
  board.storageManager = services.store;
  board.eventBus = services.eventBus;
  board.gameSettings = std::move(settings);
  board.view = std::move(view);
  return Board::create(std::move(board));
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
