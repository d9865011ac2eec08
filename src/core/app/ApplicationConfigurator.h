#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/IRealizationProvider.h"
#include "core/app/IApplicationConfigurator.h"
#include "core/app/IScreenResolutionResolver.h"
#include "core/app/preloader/IApplicationPreloaderAction.h"
#include "util/SimpleMap.h"

namespace zandle::core::app {

// The base of the configurator chain: the module list, the module parameters, the loop's settings,
// the screen-resolution resolver and the fallback service map, all in one object. Each level of the
// chain adds to what its base set up; only the phone build's level is complete.
class ApplicationConfigurator : public IApplicationConfigurator,
                                public IScreenResolutionResolver,
                                public IRealizationProvider {
 public:
  // The application's version text, which the analytics start record carries.
  static constexpr const char* APP_VERSION = "v 1.0.0.0";

  explicit ApplicationConfigurator(preloader::PreloaderActions actions = {});

  double getHorizontalMarginSize() const override { return _horzMarginSize; }
  double getVerticalMarginSize() const override { return _vertMarginSize; }

  // IApplicationConfigurator
  std::vector<std::shared_ptr<IModule>> getApplicationModules() override { return _modules; }
  ParametersPtr getModulesParameteres() override { return _params; }
  ApplicationMainLoopParameters getMainLoopParameters() override { return _mainLoopParams; }
  // A new manager on every call.
  std::shared_ptr<preloader::IApplicationPreloadManager> getPreloadManager(IApplicationContext* context) override;
  std::shared_ptr<game::IGame> createGame(const util::Dictionary& parameters) override;
  std::shared_ptr<IRealizationProvider> getRealizationProvider() override;
  // Puts the analytics start record under "xelorAnalytic".
  void setAnalyticParameters(IApplicationView& view) override;

  // IRealizationProvider
  void init(IApplicationContext*) override {}
  void clear() override { _realizations.clear(); }
  void addRealizationByName(const std::string& qualifiedName, std::shared_ptr<IService> service) override;
  std::shared_ptr<IService> getRealizationByName(const std::string& qualifiedName) override;

  // IScreenResolutionResolver
  int getAssetsSubFolderIndexForTextures() const override { return _texturesSetIndex; }
  double getTextureScaleX() const override { return _scale; }
  double getTextureScaleY() const override { return _scale; }
  double getTextureReverseScaleX() const override { return _reversedScale; }
  double getTextureReverseScaleY() const override { return _reversedScale; }
  void setStage(std::shared_ptr<platform::NativeStage> stage) override;
  std::shared_ptr<platform::NativeStage> getStage() const override { return _stage.lock(); }
  int getBaseGameViewWidth() const override;
  int getBaseGameViewHeight() const override;

  // The analytics base URL as it may be used: https as given, plain http only to a loopback address
  // (tests), any other http URL moved to https, and nothing for anything else. The player's ids travel
  // in these messages, so they never go out in clear text.
  static std::optional<std::string> secureServerUrl(const std::string& url);

 protected:
  virtual std::string getAnalyticsAppId() const { return ""; }
  virtual std::string getAnalyticsHostId() const { return ""; }
  // None in the base: the phone build gives its service.
  virtual std::string getAnalyticsServerUrl() const { return ""; }

  std::vector<std::shared_ptr<IModule>> _modules;
  ParametersPtr _params;
  ApplicationMainLoopParameters _mainLoopParams;
  preloader::PreloaderActions _actions;
  util::SimpleMap<std::shared_ptr<IService>> _realizations;
  // Weak: the stage owns the root object that owns this configurator.
  std::weak_ptr<platform::NativeStage> _stage;
  int _texturesSetIndex = 0;
  // Unset (not a number) until a level of the chain computes them.
  double _scale;
  double _reversedScale;
  double _horzMarginSize;
  double _vertMarginSize;
};

}  // namespace zandle::core::app
