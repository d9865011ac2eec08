#pragma once

#include "core/app/ApplicationConfigurator.h"

namespace zandle::app {

// The game's configurator: the twelve modules and the game factory.
class BaseApplicationConfigurator : public core::app::ApplicationConfigurator {
 public:
  explicit BaseApplicationConfigurator(core::app::preloader::PreloaderActions actions);
  std::shared_ptr<core::game::IGame> createGame(const util::Dictionary& parameters) override;
};

}  // namespace zandle::app
