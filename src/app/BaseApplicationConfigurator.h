#pragma once

#include "core/app/ApplicationConfigurator.h"

namespace zandle::app {

// The game's configurator: modules 1 to 11, the five parameters the modules read, and the game.
class BaseApplicationConfigurator : public core::app::ApplicationConfigurator {
 public:
  static constexpr const char* PARAM_EVENT_BUS_USE_POOL_MANAGER = "param.EventBusModule.usePoolManager";
  static constexpr const char* PARAM_LOCALIZATION_BASE_APP_LOCATION = "param.LocalizationModule.BaseAppLocation";
  static constexpr const char* PARAM_LOCALIZATION_DEFAULT_LOCALE = "param.LocalizationModule.DefaultLocale";
  static constexpr const char* PARAM_LOCALIZATION_CURRENT_LOCALE = "param.LocalizationManager.CurrentLocale";
  static constexpr const char* PARAM_STORAGE_LOCAL_STORE_NAME = "param.StorgeModule.localStoreName";

  explicit BaseApplicationConfigurator(core::app::preloader::PreloaderActions actions = {});
  std::shared_ptr<core::game::IGame> createGame(const util::Dictionary& parameters) override;
  // A new game preload manager on every call.
  std::shared_ptr<core::app::preloader::IApplicationPreloadManager> getPreloadManager(
      core::IApplicationContext* context) override;

 protected:
  std::string getBaseLocation() const { return "assets/"; }
};

}  // namespace zandle::app
