/*
 * Gathers what the game needs whatever the platform: the constructor fills the module list and the
 * parameter dictionary, and two factory methods later make the game and its preload manager. The
 * preloader actions given at construction are kept by the base class and passed to the manager
 * when one is asked for.
 */
#include "app/BaseApplicationConfigurator.h"

#include "app/ZandlePreloaderManager.h"
#include "core/animation/AnimationModule.h"
#include "core/assets/AssetsModule.h"
#include "core/encryption/EncryptionModule.h"
#include "core/eventbus/EventBusModule.h"
#include "core/fsm/FSMModule.h"
#include "core/localization/LocalizationModule.h"
#include "core/panels/PanelManagerModule.h"
#include "core/poolmanager/PoolManagerModule.h"
#include "core/sounds/SoundModule.h"
#include "core/storage/StorageModule.h"
#include "core/ui/guiSystem/GuiModule.h"
#include "game/Game.h"
#include "ui/guimanager/GUIManager.h"

namespace zandle::app {

BaseApplicationConfigurator::BaseApplicationConfigurator(core::app::preloader::PreloaderActions actions)
    : ApplicationConfigurator(std::move(actions)) {
  // Derived constructors run after this one, so a module they append comes behind these.
  _modules.push_back(std::make_shared<core::animation::AnimationModule>());
  _modules.push_back(std::make_shared<core::assets::AssetsModule>());
  _modules.push_back(std::make_shared<core::eventbus::EventBusModule>());
  _modules.push_back(std::make_shared<core::fsm::FSMModule>());
  _modules.push_back(std::make_shared<core::ui::guiSystem::GuiModule>());
  _modules.push_back(std::make_shared<core::localization::LocalizationModule>());
  _modules.push_back(std::make_shared<core::panels::PanelManagerModule>());
  _modules.push_back(std::make_shared<core::poolmanager::PoolManagerModule>());
  _modules.push_back(std::make_shared<core::sounds::SoundModule>());
  _modules.push_back(std::make_shared<core::storage::StorageModule>());
  _modules.push_back(std::make_shared<core::encryption::EncryptionModule>());

  // Text values are wrapped in std::string so that the dictionary receives strings and not
  // character pointers. Both locales start out the same.
  _params->put(PARAM_EVENT_BUS_USE_POOL_MANAGER, true);
  _params->put(PARAM_LOCALIZATION_BASE_APP_LOCATION, getBaseLocation());
  _params->put(PARAM_LOCALIZATION_DEFAULT_LOCALE, std::string("en-EN"));
  _params->put(PARAM_LOCALIZATION_CURRENT_LOCALE, std::string("en-EN"));
  _params->put(PARAM_STORAGE_LOCAL_STORE_NAME, std::string("brimholt"));
}

std::shared_ptr<core::game::IGame> BaseApplicationConfigurator::createGame(const util::Dictionary& parameters) {
  // The incoming dictionary is const, so the extra entry goes into a copy and the caller's
  // parameters stay as they were.
  util::Dictionary withFlow = parameters;
  // The game receives its screen flow as a factory parameter, which makes this the place where the
  // game and the GUI manager are joined.
  withFlow.put(game::Game::PARAM_SCREEN_FLOW_FACTORY, ui::GUIManager::factory());
  return std::make_shared<game::Game>(withFlow);
}

std::shared_ptr<core::app::preloader::IApplicationPreloadManager> BaseApplicationConfigurator::getPreloadManager(
    core::IApplicationContext* context) {
  return ZandlePreloaderManager::create(context, _actions);
}

}  // namespace zandle::app
