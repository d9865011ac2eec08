#include "app/AndroidApplicationView.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "display/Image.h"
#include "display/Scene.h"
#include "display/Sprite.h"
#include "display/Texture.h"
#include "platform/Runtime.h"

namespace zandle::app {
namespace {

// Tiles overlapping by one pixel, enough of them that the grid spans `span` whatever the sizes.
int tilesToCover(double span, double tileSize, double step) {
  if (span <= tileSize) return 1;
  return static_cast<int>(std::ceil((span - tileSize) / step)) + 1;
}

}  // namespace

AndroidApplicationView::AndroidApplicationView(int minWidth, int minHeight)
    : _minWidth(minWidth), _minHeight(minHeight) {}

AndroidApplicationView::~AndroidApplicationView() { dispose(); }

void AndroidApplicationView::initialize(std::shared_ptr<platform::NativeStage> stage) {
  // The desktop stage has no scale mode, alignment, quality or tab order to set: it is always drawn
  // unscaled from the top left.
  stage_ = stage;
  stageWidth_ = stage ? stage->fullScreenWidth() : 0;
  stageHeight_ = stage ? stage->fullScreenHeight() : 0;
}

void AndroidApplicationView::initializeScene() {
  // Touch points, multitouch and the lost-context restore are the display layer's own behaviour.
  scene_ = display::Scene::create(platform::Runtime::current());
  scene_->setViewport({0, 0, static_cast<double>(stageWidth_), static_cast<double>(stageHeight_)});
  rootCreated_ = platform::ScopedListener(
      scene_, display::Scene::ROOT_CREATED,
      platform::makeOwnedListener(platform::weakSelf(*this), &AndroidApplicationView::handleRootCreated));
}

void AndroidApplicationView::handleRootCreated() {
  rootCreated_.reset();
  sceneView_ = scene_->root();
  // The whole start-up that follows runs before the framework draws its first frame.
  auto scene = scene_;
  dispatchEventType(platform::Event::COMPLETE);
  scene->start();
}

void AndroidApplicationView::dispose() {
  if (!scene_) return;
  try {
    rootCreated_.reset();
    if (sceneView_) sceneView_->dispose();
  } catch (const std::exception&) {
    // A framework that fails while it goes has nothing left to give.
  }
  sceneView_.reset();
  scene_.reset();
}

void AndroidApplicationView::setScreenResolutionResolver(
    std::shared_ptr<core::app::IScreenResolutionResolver> resolver) {
  _screenResolutionResolver = std::move(resolver);
  if (!scene_ || !_screenResolutionResolver) return;
  scene_->setViewport({0, 0, static_cast<double>(stageWidth_), static_cast<double>(stageHeight_)});
  scene_->stage()->setStageSize(stageWidth_, stageHeight_);
  if (!sceneView_) return;
  const double scaleX = _screenResolutionResolver->getTextureScaleX();
  const double scaleY = _screenResolutionResolver->getTextureScaleY();
  sceneView_->setScaleX(scaleX);
  sceneView_->setScaleY(scaleY);
  sceneView_->setX((stageWidth_ - _screenResolutionResolver->getBaseGameViewWidth() * scaleX) * 0.5);
  sceneView_->setY((stageHeight_ - _screenResolutionResolver->getBaseGameViewHeight() * scaleY) * 0.5);
}

void AndroidApplicationView::fillBackgroundWith(std::shared_ptr<display::Texture> tile,
                                                std::shared_ptr<display::Texture> effect) {
  if (!tile || !sceneView_) return;
  const double tileWidth = tile->width(), tileHeight = tile->height();
  if (tileWidth <= 0 || tileHeight <= 0) return;
  // Neighbours overlap by one pixel to hide seams; a tile of one pixel cannot overlap.
  const double stepX = tileWidth > 1 ? tileWidth - 1 : tileWidth;
  const double stepY = tileHeight > 1 ? tileHeight - 1 : tileHeight;
  const int columns = tilesToCover(stageWidth_, tileWidth, stepX);
  const int rows = tilesToCover(stageHeight_, tileHeight, stepY);

  auto background = std::make_shared<display::Sprite>();
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      auto image = std::make_shared<display::Image>(tile);
      image->setX(column * stepX);
      image->setY(row * stepY);
      background->addChild(image);
    }
  }
  const double gridWidth = (columns - 1) * stepX + tileWidth;
  const double gridHeight = (rows - 1) * stepY + tileHeight;
  if (effect) {
    auto overlay = std::make_shared<display::Image>(effect);
    overlay->setWidth(gridWidth);
    overlay->setHeight(gridHeight);
    background->addChild(overlay);
  }

  // Screen pixels again inside the scaled root, centred on the design area: it covers the margins too.
  const double reverseX = _screenResolutionResolver ? _screenResolutionResolver->getTextureReverseScaleX() : 1;
  const double reverseY = _screenResolutionResolver ? _screenResolutionResolver->getTextureReverseScaleY() : 1;
  const double baseWidth = _screenResolutionResolver ? _screenResolutionResolver->getBaseGameViewWidth() : stageWidth_;
  const double baseHeight =
      _screenResolutionResolver ? _screenResolutionResolver->getBaseGameViewHeight() : stageHeight_;
  background->setScaleX(reverseX);
  background->setScaleY(reverseY);
  background->setX((baseWidth - gridWidth * reverseX) * 0.5);
  background->setY((baseHeight - gridHeight * reverseY) * 0.5);
  sceneView_->addChildAt(background, 0);
}

}  // namespace zandle::app
