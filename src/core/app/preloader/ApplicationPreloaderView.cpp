/*
 * Builds the loading screen and moves its two parts by separate means. setUp, run by make once the
 * view has its shared owner, lets initialize lay out the pictures and then attaches the frame
 * listener. From there handleEnterFrame fades the splash by counting frames until it drops its own
 * listener, while progress slides the cover off the bar with scene tweens. Neither waits for the
 * other.
 */
#include "core/app/preloader/ApplicationPreloaderView.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>
#include <utility>

#include "core/app/preloader/embedded/EmbeddedPreloaderPictures.h"
#include "core/common/Logger.h"
#include "display/Scene.h"
#include "platform/ImageDecoder.h"
#include "platform/Runtime.h"

namespace zandle::core::app::preloader {
namespace {

// Each embedded picture is decoded once per run and shared by every view.
std::shared_ptr<const platform::Bitmap> picture(int set, const std::string& name) {
  static std::map<std::pair<int, std::string>, std::shared_ptr<const platform::Bitmap>> decoded;
  const auto key = std::make_pair(set, name);
  if (const auto found = decoded.find(key); found != decoded.end()) return found->second;
  const auto* embedded = EmbeddedPreloaderPictures::find(set, name);
  if (!embedded)
    throw std::runtime_error("The loading screen has no picture " + name + " at texture set " + std::to_string(set));
  std::string error;
  std::shared_ptr<const platform::Bitmap> bitmap =
      platform::ImageDecoder::decode(std::span<const std::uint8_t>(embedded->png.data(), embedded->png.size()), &error);
  if (!bitmap) throw std::runtime_error("The loading screen's picture " + name + " does not decode: " + error);
  decoded.emplace(key, bitmap);
  return bitmap;
}

std::shared_ptr<display::NativeBitmap> bitmapOf(int set, const std::string& name) {
  return std::make_shared<display::NativeBitmap>(picture(set, name));
}

// The usual count (whole tiles that fit, plus one), or more where the one-pixel overlaps would leave
// a strip at the far edge uncovered.
int tileCount(double span, double tile, double scale) {
  // With a span of 199, a tile of 10 and scale 1, fitted is 20, but tiles laid 9 apart then reach
  // only 181. covering gives ceil(189 / 9) + 1 = 22, which reaches 199, and the larger count wins.
  const int fitted = static_cast<int>(std::floor(span / (tile * scale))) + 1;
  const double step = tile - 1;
  // A one-pixel tile has a step of 0, which would be a division by zero below.
  if (step <= 0) return fitted;
  const double unscaled = span / scale;
  const int covering = unscaled <= tile ? 1 : static_cast<int>(std::ceil((unscaled - tile) / step)) + 1;
  return std::max(fitted, covering);
}

}  // namespace

std::shared_ptr<ApplicationPreloaderView> ApplicationPreloaderView::create(
    std::shared_ptr<IScreenResolutionResolver> resolver) {
  return make<ApplicationPreloaderView>(std::move(resolver));
}

ApplicationPreloaderView::ApplicationPreloaderView(Key, std::shared_ptr<IScreenResolutionResolver> resolver)
    : _srr(std::move(resolver)) {}

ApplicationPreloaderView::~ApplicationPreloaderView() { stopTweens(); }

void ApplicationPreloaderView::setUp() {
  // Comes before the frame listener, whose handler uses the splash and its logo without a null
  // check. Only this class's initialize creates them, so an override has to call it.
  initialize();
  // The resolver is the configurator's, which may go first: a run that ends in a failure leaves the
  // view on the overlay. Everything taken from it is taken by now.
  _srr.reset();
  frame_ = platform::ScopedListener(
      platform::Runtime::current().stage(), platform::Event::ENTER_FRAME,
      platform::makeOwnedListener(platform::weakSelf(*this), &ApplicationPreloaderView::handleEnterFrame));
}

void ApplicationPreloaderView::initialize() {
  // Pictures exist for the two texture sets only; anything else shows set 1.
  _texturesSetFactor = _srr && _srr->getAssetsSubFolderIndexForTextures() == 2 ? 2 : 1;
  const int set = _texturesSetFactor;
  const auto stage = _srr ? _srr->getStage() : nullptr;
  const double width = stage ? stage->stageWidth() : 0;
  const double height = stage ? stage->stageHeight() : 0;

  _bar = bitmapOf(set, "loading_screen_bar.png");
  _cover = bitmapOf(set, "loading_screen_bar_cover.png");
  _logo = bitmapOf(set, "loading_screen_logo.png");
  // Later children lie on top, so the cover hides the bar. The background goes in afterwards at
  // index 0, and the splash is added last, above everything.
  addChild(_bar);
  addChild(_cover);
  addChild(_logo);

  // Centres logo, gap and bar as one block; the gap is 60 for texture set 2. With height 600, logo
  // 200, bar 40 and gap 30, the logo starts at 165 and the bar at 395, leaving 165 below.
  const double gap = mri(30);
  _logo->x = (width - _logo->width()) / 2;
  _logo->y = (height - _logo->height() - _bar->height() - gap) / 2;
  _bar->x = (width - _bar->width()) / 2;
  _bar->y = _logo->y + _logo->height() + gap;
  _cover->x = _bar->x;
  _cover->y = _bar->y;
  // Kept from before the first tween, because progress works out each target from the starting
  // place and width, not from wherever the cover is by then.
  _coverWidth = static_cast<int>(_cover->width());
  _coverInitialX = static_cast<int>(_cover->x);

  fillBackground(width, height);
  makeSplash(width, height);
}

void ApplicationPreloaderView::fillBackground(double width, double height) {
  const int set = _texturesSetFactor;
  const auto tile = picture(set, "BG_tile.png");
  const double scaleX = _srr ? _srr->getTextureScaleX() : 1;
  const double scaleY = _srr ? _srr->getTextureScaleY() : 1;
  // A scale of 0 or less cannot be divided by, so the background falls back to one unscaled tile.
  const bool scaled = scaleX > 0 && scaleY > 0;
  columns_ = scaled ? tileCount(width, tile->width, scaleX) : 1;
  rows_ = scaled ? tileCount(height, tile->height, scaleY) : 1;

  _background = std::make_shared<display::NativeSprite>();
  for (int row = 0; row < rows_; ++row) {
    for (int column = 0; column < columns_; ++column) {
      auto piece = std::make_shared<display::NativeBitmap>(tile);
      piece->x = column * (tile->width - 1);
      piece->y = row * (tile->height - 1);
      _background->addChild(piece);
    }
  }
  auto mask = bitmapOf(set, "bgMask.png");
  // Measured before the mask joins and before the scale is set, so the mask is stretched to the
  // tiles alone and then scales along with them.
  const double gridWidth = _background->width();
  const double gridHeight = _background->height();
  mask->setWidth(gridWidth);
  mask->setHeight(gridHeight);
  _background->addChild(mask);
  if (scaled) {
    _background->scaleX = scaleX;
    _background->scaleY = scaleY;
  }
  addChildAt(_background, 0);
}

void ApplicationPreloaderView::makeSplash(double width, double height) {
  _tovarinSplash = std::make_shared<display::NativeSprite>();
  _tovarinSplash->fillRect(0, 0, width, height, 0xFFFFFF);
  _logoTovarin = bitmapOf(_texturesSetFactor, "logoTovarin.png");
  _logoTovarin->x = (width - _logoTovarin->width()) / 2;
  _logoTovarin->y = (height - _logoTovarin->height()) / 2;
  _logoTovarin->alpha = 0;
  _tovarinSplash->addChild(_logoTovarin);
  _tovarinSplash->alpha = 1;
  addChild(_tovarinSplash);
  display::Scene::current().tweener().to(_tovarinSplash, 2, {{"alpha", 1}});
}

// With a step of 0.2 the logo takes 5 frames to rise, holds for 5 and takes 5 to fall. One more
// frame refills _alphaPause, which the hold had run down to 0, and the splash then fades for 5
// frames. That last fade ends by the count and not by the opacity, so rounding cannot prolong it.
void ApplicationPreloaderView::handleEnterFrame() {
  const int fullSteps = static_cast<int>(std::lround(1 / _alphaStep));
  switch (_alphaDirection) {
    case 1:
      if (logoSteps_ < fullSteps) {
        ++logoSteps_;
        _logoTovarin->alpha = logoSteps_ * _alphaStep;
      } else if (--_alphaPause == 0) {
        _alphaDirection = -1;
      }
      break;
    case -1:
      if (logoSteps_ > 0) {
        --logoSteps_;
        _logoTovarin->alpha = logoSteps_ * _alphaStep;
      } else {
        _alphaDirection = 0;
        _alphaPause = 5;
        _alphaStep = 1.0 / _alphaPause;
      }
      break;
    default:
      _tovarinSplash->alpha -= _alphaStep;
      if (--_alphaPause == 0) {
        _tovarinSplash->visible = false;
        frame_.reset();
      }
      break;
  }
}

void ApplicationPreloaderView::progress(double value, double time) {
  Logger::log("=================== progres=" + Logger::toText(value));
  // Below 0 shows an empty bar and above 1 a full one; the value itself stays as it came.
  _progress = std::max(0.0, value);
  const double shown = std::min(_progress, 1.0);
  if (!_cover) return;
  auto& tweener = display::Scene::current().tweener();
  // Calls can come faster than a tween ends, and two tweens must not pull the cover to different
  // places.
  tweener.killTweensOf(_cover.get());
  // Tests the value as it came, so 1.2 also uncovers the whole bar but sends no event.
  if (value == 1) {
    std::weak_ptr<ApplicationPreloaderView> self = platform::weakSelf(*this);
    tweener.to(_cover, 0.1, {{"width", 0}}, {.onComplete = [self] {
                 if (const auto view = self.lock()) view->dispatchEventType(platform::Event::COMPLETE);
               }});
    return;
  }
  // Place and width change together to hold the right edge still: with the cover at 100 and 200
  // wide, 0.25 gives x 150 and width 150, still ending at 300.
  tweener.to(_cover, time, {{"x", _coverInitialX + _coverWidth * shown}, {"width", _coverWidth * (1 - shown)}});
}

void ApplicationPreloaderView::stopTweens() {
  // The destructor also comes through here and may run when there is no scene, which leaves
  // nothing to stop.
  auto* scene = display::Scene::currentOrNull();
  if (!scene) return;
  if (_cover) scene->tweener().killTweensOf(_cover.get());
  if (_tovarinSplash) scene->tweener().killTweensOf(_tovarinSplash.get());
}

void ApplicationPreloaderView::destroy() {
  stopTweens();
  frame_.reset();
  if (_logo) removeChild(_logo);
  if (_bar) removeChild(_bar);
  if (_cover) removeChild(_cover);
}

}  // namespace zandle::core::app::preloader
