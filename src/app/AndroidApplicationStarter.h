/*
 * Assembles the phone build by supplying the base starter with its configurator and view. The
 * texture-loading step is queued in the constructor, so it is in place before the configurator is
 * created with the preloader actions.
 */
#pragma once

#include "app/AndroidApplicationConfigurator.h"
#include "app/AndroidApplicationView.h"
#include "app/LoadTextureAction.h"
#include "core/app/ApplicationStarter.h"

namespace zandle::app {

class AndroidApplicationStarter : public core::app::ApplicationStarter {
 public:
  AndroidApplicationStarter() { actions_.push_back(std::make_shared<LoadTextureAction>()); }

 protected:
  std::shared_ptr<core::app::IApplicationConfigurator> createApplicationConfigurator() override {
    return std::make_shared<AndroidApplicationConfigurator>(getPreloaderActions());
  }
  std::shared_ptr<core::app::IApplicationView> createApplicationView(int width, int height) override {
    return std::make_shared<AndroidApplicationView>(width, height);
  }
};

}  // namespace zandle::app
