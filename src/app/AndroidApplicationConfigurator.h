#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/BaseApplicationConfigurator.h"
#include "ui/adrequester/IAdRequester.h"

namespace zandle::app {

// The phone build's configurator: adds the analytics module, computes the texture set, the scale and
// the margins from the stage, and enters the advert requester once the context is initialised.
class AndroidApplicationConfigurator : public BaseApplicationConfigurator {
 public:
  explicit AndroidApplicationConfigurator(core::app::preloader::PreloaderActions actions = {});

  void init(core::IApplicationContext* context) override;
  void setStage(std::shared_ptr<platform::NativeStage> stage) override;
  int getBaseGameViewWidth() const override;
  int getBaseGameViewHeight() const override;

  // The analytics base URL in place of the build's, for this process (the driver's --analytics-url,
  // tests); none goes back to the build's. The start record keeps the secure-URL rule either way.
  static void setAnalyticsServerUrlOverride(std::optional<std::string> url);
  static const std::optional<std::string>& analyticsServerUrlOverride();

 protected:
  std::string getAnalyticsAppId() const override;
  std::string getAnalyticsHostId() const override;
  std::string getAnalyticsServerUrl() const override;
  // The mid-roll advert requester, made with the context's event bus.
  virtual std::shared_ptr<ui::adrequester::IAdRequester> createAdRequester(core::IApplicationContext* context);
};

}  // namespace zandle::app
