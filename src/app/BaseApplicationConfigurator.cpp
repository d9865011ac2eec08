#include "app/BaseApplicationConfigurator.h"

#include "core/analytic/AnalyticModule.h"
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

namespace zandle::app {

BaseApplicationConfigurator::BaseApplicationConfigurator(core::app::preloader::PreloaderActions actions)
    : ApplicationConfigurator(std::move(actions)) {
  modules_ = {
      std::make_shared<core::animation::AnimationModule>(),
      std::make_shared<core::assets::AssetsModule>(),
      std::make_shared<core::eventbus::EventBusModule>(),
      std::make_shared<core::fsm::FSMModule>(),
      std::make_shared<core::ui::guiSystem::GuiModule>(),
      std::make_shared<core::localization::LocalizationModule>(),
      std::make_shared<core::panels::PanelManagerModule>(),
      std::make_shared<core::poolmanager::PoolManagerModule>(),
      std::make_shared<core::sounds::SoundModule>(),
      std::make_shared<core::storage::StorageModule>(),
      std::make_shared<core::encryption::EncryptionModule>(),
      std::make_shared<core::analytic::AnalyticModule>(),
  };
}

std::shared_ptr<core::game::IGame> BaseApplicationConfigurator::createGame(const util::Dictionary& parameters) {
  return std::make_shared<game::Game>(parameters);
}

}  // namespace zandle::app
