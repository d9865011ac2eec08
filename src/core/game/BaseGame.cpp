/*
 * Takes the application context and the scene root from the parameter dictionary; an absent entry
 * leaves its pointer null.
 */
#include "core/game/BaseGame.h"

#include "core/app/Application.h"

namespace zandle::core::game {

BaseGame::BaseGame(const util::Dictionary& parameters)
    : _context(parameters.getOr<std::shared_ptr<IApplicationContext>>(app::Application::GAME_PARAM_APPCONTEXT, nullptr)),
      _sceneRoot(parameters.getOr<std::shared_ptr<display::Sprite>>(app::Application::GAME_PARAM_SCENE_ROOT, nullptr)) {}

}  // namespace zandle::core::game
