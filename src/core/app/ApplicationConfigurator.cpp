#include "core/app/ApplicationConfigurator.h"

#include <limits>

#include "core/app/preloader/ApplicationPreloadManager.h"
#include "core/common/Logger.h"
#include "platform/Guid.h"
#include "platform/http/SecureUrl.h"
#include "xelor/XLInfo.h"

namespace zandle::core::app {
namespace {

// NaN compares unequal even to itself, so test for it with std::isnan and not with ==. Arithmetic
// on an unset value gives NaN again.
constexpr double UNSET = std::numeric_limits<double>::quiet_NaN();

}  // namespace

ApplicationConfigurator::ApplicationConfigurator(preloader::PreloaderActions actions)
    : _params(std::make_shared<ParameterDictionary>()),
      _actions(std::move(actions)),
      _scale(UNSET),
      _reversedScale(UNSET),
      _horzMarginSize(UNSET),
      _vertMarginSize(UNSET) {
  // The map refers to this very object; it never owns it.
  addRealizationByName(IScreenResolutionResolver::QUALIFIED_NAME,
                       std::shared_ptr<IService>(static_cast<IScreenResolutionResolver*>(this), [](IService*) {}));
}

std::shared_ptr<preloader::IApplicationPreloadManager> ApplicationConfigurator::getPreloadManager(
    IApplicationContext* context) {
  return preloader::ApplicationPreloadManager::create(context, _actions);
}

std::shared_ptr<game::IGame> ApplicationConfigurator::createGame(const util::Dictionary&) { return nullptr; }

// Every call wraps the same object in a new control block. A weak_ptr taken from one result
// expires with that result's last copy, even though the configurator lives on.
std::shared_ptr<IRealizationProvider> ApplicationConfigurator::getRealizationProvider() {
  return std::shared_ptr<IRealizationProvider>(static_cast<IRealizationProvider*>(this), [](IRealizationProvider*) {});
}

void ApplicationConfigurator::addRealizationByName(const std::string& qualifiedName,
                                                   std::shared_ptr<IService> service) {
  _realizations.put(qualifiedName, std::move(service));
}

std::shared_ptr<IService> ApplicationConfigurator::getRealizationByName(const std::string& qualifiedName) {
  return _realizations.get(qualifiedName);
}

// The texture set index is 0 until this call and 1 after it. Application calls it before it hands
// the resolver to the view.
void ApplicationConfigurator::setStage(std::shared_ptr<platform::NativeStage> stage) {
  _stage = stage;
  _texturesSetIndex = 1;
}

int ApplicationConfigurator::getBaseGameViewWidth() const {
  Logger::log("WARNING! You need to overrite getBaseGameViewWidth() method for getting correct view width value!");
  return 100;
}

int ApplicationConfigurator::getBaseGameViewHeight() const {
  Logger::log("WARNING! You need to overrite getBaseGameViewHeight() method for getting correct view height value!");
  return 100;
}

// Application calls this before it initializes the context with the same dictionary, so the record
// is already there when the parameters are passed on. Each call builds a new session with a fresh
// Guid.
void ApplicationConfigurator::setAnalyticParameters(IApplicationView& view) {
  using namespace xelor::analytics::sdk;
  auto session =
      std::make_shared<SessionInfo>(APP_VERSION, getAnalyticsAppId(), getAnalyticsHostId(), platform::Guid::create());
  auto settings = Settings::Default();
  settings->setUsePersistentStorage(false);
  auto info =
      std::make_shared<xelor::XLInfo>(session, secureServerUrl(getAnalyticsServerUrl()), &ValidationOptions::Silent,
                                      settings, view.nativeStage(), InputState::Mouse());
  _params->put("xelorAnalytic", info);
}

std::optional<std::string> ApplicationConfigurator::secureServerUrl(const std::string& url) {
  return platform::http::secureServerUrl(url);
}

}  // namespace zandle::core::app
