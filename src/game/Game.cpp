/*
 * Assembles the game once, in the constructor, and from then on forwards the application loop to
 * the gameplay controller. build goes from the services through the settings file to the
 * controller and then the screen flow, each step using the one before. A settings or word list
 * error is logged and leaves controller_ null, which is why the later methods test it. The base
 * class is told first of each start, pause, resume, update and render.
 */
#include "game/Game.h"

#include "core/IApplicationContext.h"
#include "core/app/Application.h"
#include "core/app/IApplicationView.h"
#include "core/app/IScreenResolutionResolver.h"
#include "core/assets/fileManager/IFileManager.h"
#include "core/assets/textureManager/ITextureManager.h"
#include "core/common/ErrorLog.h"
#include "game/gameplay/board/WordListError.h"
#include "game/gameplay/controller/GameplayPartsFactory.h"
#include "setting/AssetsHelper.h"
#include "setting/GameSettings.h"
#include "setting/GameSettingsError.h"
#include "setting/TextureSet.h"

namespace zandle::game {

Game::Game(const util::Dictionary& parameters) : BaseGame(parameters) {
  // Only these two error types are turned into a log entry; any other exception leaves the
  // constructor.
  try {
    build(parameters);
  } catch (const setting::GameSettingsError& error) {
    core::ErrorLog::add(std::string("The game cannot start: ") + error.what());
  } catch (const WordListError& error) {
    core::ErrorLog::add(std::string("The game cannot start: ") + error.what());
  }
  if (!controller_) screenFlow_.reset();
}

void Game::build(const util::Dictionary& parameters) {
  if (!_context) throw setting::GameSettingsError("The game has no application context");
  GameplayServices services = GameplayServices::fromContext(*_context);
  resolver_ = _context->getRealization<core::app::IScreenResolutionResolver>();

  const std::string path = setting::AssetsHelper::getConfigPath(setting::GameSettings::FILE_NAME);
  // A missing file service, an unknown path and a file without text all end in the same error
  // below.
  const auto file = services.files ? services.files->getFile(path) : nullptr;
  const std::string* text = file ? file->text() : nullptr;
  if (!text) throw setting::GameSettingsError("The game settings \"" + path + "\" have not been loaded");
  settings_ = std::make_shared<const setting::GameSettings>(setting::GameSettings::fromXmlText(*text));

  auto parts = parameters.getOr<std::shared_ptr<IGameplayPartsFactory>>(PARAM_GAMEPLAY_PARTS, nullptr);
  if (!parts) parts = std::make_shared<GameplayPartsFactory>();
  // Copied out now because services is moved into the controller on the next line, and the
  // background still needs the textures.
  const auto textures = services.textures;
  controller_ = GamePlayController::create(std::move(services), settings_, std::move(parts));

  // The flow is optional and comes after the controller because its factory takes the controller
  // as an argument.
  if (auto makeFlow = parameters.getOr<ScreenFlowFactory>(PARAM_SCREEN_FLOW_FACTORY, nullptr)) {
    screenFlow_ = makeFlow(_context, _sceneRoot, controller_);
  }

  const auto& view = core::app::Application::view();
  if (view && textures) {
    view->fillBackgroundWith(textures->getTextureInAtlas(BACKGROUND_TILE),
                             textures->getTextureInAtlas(BACKGROUND_MASK));
  }
}

// The texture set index must be set before startGame deals the board, and the flow hears of the
// start only once the controller has begun.
void Game::start() {
  BaseGame::start();
  if (!controller_) return;
  // The sizes the deal uses (tiles, hit radius) follow the texture set of this screen.
  if (resolver_) setting::TextureSet::setIndex(resolver_->getAssetsSubFolderIndexForTextures());
  controller_->startGame();
  if (screenFlow_) screenFlow_->gameStarted();
}

// Without a flow inGameplayState is false, so the controller is then never paused or resumed from
// here.
void Game::pause() {
  BaseGame::pause();
  if (controller_ && inGameplayState()) controller_->pauseGame();
}

void Game::resume() {
  BaseGame::resume();
  if (controller_ && inGameplayState()) controller_->resumeGame();
}

void Game::updateLogic(double dT) {
  BaseGame::updateLogic(dT);
  // Counts each step, also when there is no controller to forward it to.
  ++logicSteps_;
  if (controller_) controller_->updateLogic(dT);
}

void Game::render(double phase) {
  BaseGame::render(phase);
  if (controller_) controller_->render(phase);
}

void Game::destroy() {
  if (controller_) controller_->destroy();
}

}  // namespace zandle::game
