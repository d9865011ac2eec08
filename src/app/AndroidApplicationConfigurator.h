#pragma once

#include "app/BaseApplicationConfigurator.h"

namespace zandle::app {

// The phone build's configurator.
class AndroidApplicationConfigurator : public BaseApplicationConfigurator {
 public:
  explicit AndroidApplicationConfigurator(core::app::preloader::PreloaderActions actions)
      : BaseApplicationConfigurator(std::move(actions)) {}
};

}  // namespace zandle::app
