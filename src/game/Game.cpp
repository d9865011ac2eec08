#include "game/Game.h"

#include <exception>
#include <string>

#include "core/app/IScreenResolutionResolver.h"
#include "core/assets/fileManager/IFileManager.h"
#include "core/assets/textureManager/ITextureManager.h"
#include "core/common/ErrorLog.h"
#include "core/eventbus/ITovEventBus.h"
#include "core/poolmanager/IPoolManager.h"
#include "core/sounds/ISoundManager.h"
#include "core/storage/IStorageManager.h"
#include "game/gameplay/board/BoardGenerator.h"
#include "game/gameplay/board/BoardView.h"
#include "game/gameplay/board/ScoreCalculator.h"
#include "game/gameplay/board/WordValidator.h"
#include "game/gameplay/tile/BaseTileMotionController.h"
#include "game/gameplay/tile/TileViewFactory.h"
#include "platform/Random.h"
#include "setting/AssetsHelper.h"
#include "setting/BoardSeed.h"
#include "setting/GameSettings.h"

namespace zandle::game {

void Game::initialize() {
  BaseGame::initialize();
  try {
    buildBoard();
  } catch (const std::exception& error) {
    core::ErrorLog::add(std::string("The board cannot be built: ") + error.what());
    board_.reset();
  }
}

void Game::buildBoard() {
  if (!_context || !_sceneRoot) return;
  const auto files = _context->getRealization<core::assets::IFileManager>();
  const auto textures = _context->getRealization<core::assets::ITextureManager>();
  const auto bus = _context->getRealization<core::eventbus::ITovEventBus>();
  const auto pools = _context->getRealization<core::poolmanager::IPoolManager>();
  const auto storage = _context->getRealization<core::storage::IStorageManager>();
  const auto resolver = _context->getRealization<core::app::IScreenResolutionResolver>();
  if (!files || !textures || !bus || !pools || !resolver) {
    core::ErrorLog::add("The board needs the file, texture and pool managers, the event bus and the resolver");
    return;
  }
  const auto settingsFile = files->getFile(setting::AssetsHelper::getConfigPath(setting::GameSettings::FILE_NAME));
  const std::string* settingsText = settingsFile ? settingsFile->text() : nullptr;
  if (!settingsText) {
    core::ErrorLog::add("The board needs " + setting::AssetsHelper::getConfigPath(setting::GameSettings::FILE_NAME));
    return;
  }
  const int f = resolver->getAssetsSubFolderIndexForTextures();
  auto settings = std::make_shared<const setting::GameSettings>(setting::GameSettings::fromXmlText(*settingsText));

  BoardView::Services viewServices{
      textures, storage, pools, bus, _context->getRealization<core::sounds::ISoundManager>(), settings, resolver};
  auto view = BoardView::create(std::move(viewServices));

  Board::Services services;
  // The letters draw from a source of their own, so other draws never move them.
  services.boardGenerator =
      std::make_shared<BoardGenerator>(LOCALE, platform::Random::own(setting::BoardSeed::value()));
  services.wordValidator = std::make_shared<WordValidator>(*files);
  services.scoreCalculator = std::make_shared<ScoreCalculator>();
  services.tileMotionController = std::make_shared<BaseTileMotionController>(bus);
  services.locale = LOCALE;
  services.tileViewFactory = std::make_shared<TileViewFactory>(textures, f);
  services.storageManager = storage;
  services.eventBus = bus;
  services.gameSettings = settings;
  services.view = view;
  board_ = Board::create(std::move(services));

  boardRoot_ = std::make_shared<display::Sprite>();
  boardRoot_->setX(BOARD_ROOT_X * f);
  boardRoot_->setY(BOARD_ROOT_Y * f);
  _sceneRoot->addChild(boardRoot_);
  view->attachToRoot(boardRoot_);
}

void Game::start() {
  BaseGame::start();
  if (board_ && !dealt_) {
    dealt_ = true;
    board_->init(1, true);
  }
}

void Game::updateLogic(double dT) {
  ++logicSteps_;
  if (board_) board_->updateLogic(dT);
}

void Game::render(double phase) {
  if (board_) board_->render(phase);
}

void Game::destroy() {
  if (board_) board_->destroy();
  board_.reset();
  if (boardRoot_) boardRoot_->removeFromParent();
  boardRoot_.reset();
  BaseGame::destroy();
}

}  // namespace zandle::game
