#pragma once

#include <memory>
#include <vector>

#include "core/IRealizationProvider.h"
#include "core/app/IApplicationConfigurator.h"
#include "core/app/IScreenResolutionResolver.h"
#include "core/app/preloader/IApplicationPreloaderAction.h"
#include "util/SimpleMap.h"

namespace zandle::core::app {

// The base of the configurator chain: the module list, the module parameters, the loop's settings,
// the screen-resolution resolver and the fallback service map, all in one object.
class ApplicationConfigurator : public IApplicationConfigurator,
                                public IScreenResolutionResolver,
                                public IRealizationProvider {
 public:
  static constexpr int BASE_WIDTH = 682;
  static constexpr int BASE_HEIGHT = 1024;

  explicit ApplicationConfigurator(preloader::PreloaderActions actions);

  // IApplicationConfigurator
  std::vector<std::shared_ptr<IModule>> getApplicationModules() override { return modules_; }
  ParametersPtr getModulesParameteres() override { return parameters_; }
  ApplicationMainLoopParameters getMainLoopParameters() override { return ApplicationMainLoopParameters(); }
  std::shared_ptr<preloader::IApplicationPreloadManager> getPreloadManager(IApplicationContext* context) override;
  std::shared_ptr<game::IGame> createGame(const util::Dictionary& parameters) override;
  std::shared_ptr<IRealizationProvider> getRealizationProvider() override;
  void setAnalyticParameters(IApplicationView&) override {}

  // IRealizationProvider
  void init(IApplicationContext*) override {}
  std::shared_ptr<IService> getRealizationByName(const std::string& qualifiedName) override;
  void addRealizationByName(const std::string& qualifiedName, std::shared_ptr<IService> service) override;
  void clear() override { realizations_.clear(); }

  // IScreenResolutionResolver
  void setStage(std::shared_ptr<platform::NativeStage> stage) override;
  std::shared_ptr<platform::NativeStage> getStage() const override { return stage_.lock(); }
  int getAssetsSubFolderIndexForTextures() const override { return texturesSet_; }
  double getTextureScaleX() const override { return scale_; }
  double getTextureScaleY() const override { return scale_; }
  double getTextureReverseScaleX() const override { return 1 / scale_; }
  double getTextureReverseScaleY() const override { return 1 / scale_; }
  double getHorizontalMarginSize() const override { return horizontalMargin_; }
  double getVerticalMarginSize() const override { return verticalMargin_; }
  int getBaseGameViewWidth() const override { return BASE_WIDTH * texturesSet_; }
  int getBaseGameViewHeight() const override { return BASE_HEIGHT * texturesSet_; }

 protected:
  preloader::PreloaderActions actions_;
  std::vector<std::shared_ptr<IModule>> modules_;
  ParametersPtr parameters_ = std::make_shared<ParameterDictionary>();

 private:
  util::SimpleMap<std::shared_ptr<IService>> realizations_;
  // Weak: the stage owns the root object that owns this configurator.
  std::weak_ptr<platform::NativeStage> stage_;
  int texturesSet_ = 1;
  double scale_ = 1;
  double horizontalMargin_ = 0;
  double verticalMargin_ = 0;
};

}  // namespace zandle::core::app
