#pragma once

#include <memory>
#include <vector>

#include "core/IApplicationContext.h"
#include "core/IRealizationProvider.h"
#include "core/app/ApplicationMainLoopParameters.h"
#include "core/app/IApplicationView.h"
#include "core/app/preloader/IApplicationPreloadManager.h"
#include "core/game/IGameObject.h"
#include "core/modules/IModule.h"
#include "util/Dictionary.h"

namespace zandle::core::app {

// What the application is configured with: modules and their parameters, the loop's settings, the
// preload manager and the game.
class IApplicationConfigurator {
 public:
  virtual ~IApplicationConfigurator() = default;
  virtual std::vector<std::shared_ptr<IModule>> getApplicationModules() = 0;
  // The same dictionary on every call.
  virtual ParametersPtr getModulesParameteres() = 0;
  virtual ApplicationMainLoopParameters getMainLoopParameters() = 0;
  virtual std::shared_ptr<preloader::IApplicationPreloadManager> getPreloadManager(IApplicationContext* context) = 0;
  virtual std::shared_ptr<game::IGame> createGame(const util::Dictionary& parameters) = 0;
  virtual std::shared_ptr<IRealizationProvider> getRealizationProvider() = 0;
  virtual void setAnalyticParameters(IApplicationView& view) = 0;
};

}  // namespace zandle::core::app
