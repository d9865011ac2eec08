#include "core/app/ApplicationConfigurator.h"

#include <algorithm>

#include "core/app/preloader/ApplicationPreloadManager.h"

namespace zandle::core::app {

ApplicationConfigurator::ApplicationConfigurator(preloader::PreloaderActions actions) : actions_(std::move(actions)) {
  // The map refers to this very object; it never owns it.
  addRealizationByName(IScreenResolutionResolver::QUALIFIED_NAME,
                       std::shared_ptr<IService>(static_cast<IScreenResolutionResolver*>(this), [](IService*) {}));
}

std::shared_ptr<preloader::IApplicationPreloadManager> ApplicationConfigurator::getPreloadManager(
    IApplicationContext* context) {
  return std::make_shared<preloader::ApplicationPreloadManager>(context, actions_);
}

std::shared_ptr<game::IGame> ApplicationConfigurator::createGame(const util::Dictionary&) { return nullptr; }

std::shared_ptr<IRealizationProvider> ApplicationConfigurator::getRealizationProvider() {
  return std::shared_ptr<IRealizationProvider>(static_cast<IRealizationProvider*>(this), [](IRealizationProvider*) {});
}

std::shared_ptr<IService> ApplicationConfigurator::getRealizationByName(const std::string& qualifiedName) {
  return realizations_.get(qualifiedName);
}

void ApplicationConfigurator::addRealizationByName(const std::string& qualifiedName, std::shared_ptr<IService> service) {
  realizations_.put(qualifiedName, std::move(service));
}

void ApplicationConfigurator::setStage(std::shared_ptr<platform::NativeStage> stage) {
  stage_ = stage;
  const int width = std::max(1, stage->fullScreenWidth());
  const int height = std::max(1, stage->fullScreenHeight());
  texturesSet_ = height >= BASE_HEIGHT * 1.5 ? 2 : 1;
  scale_ = std::min(static_cast<double>(width) / (BASE_WIDTH * texturesSet_),
                    static_cast<double>(height) / (BASE_HEIGHT * texturesSet_));
  horizontalMargin_ = (width / scale_ - BASE_WIDTH * texturesSet_) / 2;
  verticalMargin_ = (height / scale_ - BASE_HEIGHT * texturesSet_) / 2;
}

}  // namespace zandle::core::app
