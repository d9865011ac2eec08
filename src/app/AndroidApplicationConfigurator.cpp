/*
 * Completes the base configurator for the phone: analytics joins the modules at construction, the
 * advert requester is entered at init, and setStage turns the stage's pixel size into a texture
 * set, one uniform scale and two margins. The set has to be chosen before the design size is read,
 * because that size depends on it. A process-wide optional can replace the analytics address of
 * the build.
 */
#include "app/AndroidApplicationConfigurator.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "BuildSettings.h"
#include "core/analytic/AnalyticModule.h"
#include "core/common/ErrorLog.h"
#include "core/eventbus/ITovEventBus.h"
#include "setting/GameConstants.h"
#include "setting/TextureSet.h"
#include "ui/adrequester/HeyzapAdRequester.h"

namespace zandle::app {
namespace {
// The design height at texture set 1.
constexpr int DESIGN_HEIGHT = 1024;
}  // namespace

AndroidApplicationConfigurator::AndroidApplicationConfigurator(core::app::preloader::PreloaderActions actions)
    : BaseApplicationConfigurator(std::move(actions)) {
  // The base constructor has already run, so this module stands behind the ones added there.
  _modules.push_back(std::make_shared<core::analytic::AnalyticModule>());
}

void AndroidApplicationConfigurator::init(core::IApplicationContext* context) {
  if (auto requester = createAdRequester(context)) addRealization<ui::adrequester::IAdRequester>(requester);
}

// Without a context the requester is created with a null bus; if the result is null, init enters
// nothing.
std::shared_ptr<ui::adrequester::IAdRequester> AndroidApplicationConfigurator::createAdRequester(
    core::IApplicationContext* context) {
  return ui::adrequester::HeyzapAdRequester::create(context ? context->getRealization<core::eventbus::ITovEventBus>()
                                                            : nullptr);
}

void AndroidApplicationConfigurator::setStage(std::shared_ptr<platform::NativeStage> stage) {
  // The base class is told even of a null stage; the texture set, scale and margins then keep
  // their earlier values.
  ApplicationConfigurator::setStage(stage);
  if (!stage) return;
  const int width = stage->stageWidth();
  const int height = stage->stageHeight();
  // The design height at set 1, read before the set changes it.
  _texturesSetIndex = static_cast<double>(height) / DESIGN_HEIGHT >= 1.5 ? 2 : 1;
  // A height of 1536 gives exactly 1.5 and picks set 2, while 1535 stays on set 1. This must
  // precede the base size calls below, which answer for the current set.
  setting::TextureSet::setIndex(_texturesSetIndex);

  if (width <= 0 || height <= 0) {
    // The start-up waits for a stage with a size; should one come without, keep a usable scale.
    core::ErrorLog::add("The stage has no size (" + std::to_string(width) + "x" + std::to_string(height) +
                        "); the view keeps the design scale");
    // Leaving here also keeps a zero scale out of the division that gives the reversed scale.
    _scale = _reversedScale = 1;
    _horzMarginSize = _vertMarginSize = 0;
    return;
  }
  const double baseWidth = getBaseGameViewWidth();
  const double baseHeight = getBaseGameViewHeight();
  // The smaller ratio lets the whole design fit. With a base of 500x800 on a 1000x2000 stage the
  // ratios are 2 and 2.5, so the scale is 2.
  _scale = std::min(width / baseWidth, height / baseHeight);
  _reversedScale = 1 / _scale;
  // Margins are per side and in design units, not pixels. In that example the vertical one is
  // (2000 - 1600) / 2 * 0.5 = 200 and the horizontal one is 0.
  _horzMarginSize = std::abs(width - baseWidth * _scale) / 2 * _reversedScale;
  _vertMarginSize = std::abs(height - baseHeight * _scale) / 2 * _reversedScale;
}

// The game's design size at the texture set (1 until the stage has been seen).
int AndroidApplicationConfigurator::getBaseGameViewWidth() const { return setting::GameConstants::SCREEN_WIDTH(); }

int AndroidApplicationConfigurator::getBaseGameViewHeight() const { return setting::GameConstants::SCREEN_HEIGHT(); }

std::string AndroidApplicationConfigurator::getAnalyticsAppId() const { return BuildSettings::ANALYTICS_APP_ID; }
std::string AndroidApplicationConfigurator::getAnalyticsHostId() const { return BuildSettings::ANALYTICS_HOST_ID; }
std::string AndroidApplicationConfigurator::getAnalyticsServerUrl() const {
  // Only an absent override falls back to the build's address; one that is present but empty still
  // wins.
  return analyticsServerUrlOverride().value_or(BuildSettings::ANALYTICS_BASE_URL);
}

namespace {
// A static inside the function is built on first use, so an override can be set at any point of
// start-up. All configurators share it.
std::optional<std::string>& serverUrlOverride() {
  static std::optional<std::string> url;
  return url;
}
}  // namespace

void AndroidApplicationConfigurator::setAnalyticsServerUrlOverride(std::optional<std::string> url) {
  serverUrlOverride() = std::move(url);
}

const std::optional<std::string>& AndroidApplicationConfigurator::analyticsServerUrlOverride() {
  return serverUrlOverride();
}

}  // namespace zandle::app
