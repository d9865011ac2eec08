/*
 * Runs the Android view on a headless runtime of a chosen stage size and checks the order of
 * start-up, the fitting of the root and the layout of the tiled background. Start-up goes from
 * initialize to initializeScene, and the root appears only on a later turn of the runtime. The
 * layout tests share a fixture that has already taken these steps and attached the configurator as
 * resolver, so they can read positions and scales straight away.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/AndroidApplicationConfigurator.h"
#include "app/AndroidApplicationView.h"
#include "display/Image.h"
#include "display/Scene.h"
#include "display/Sprite.h"
#include "display/Texture.h"
#include "support/TestRuntime.h"

using namespace zandle;

namespace {

// All bytes are 255 at four bytes per pixel, so a 4 by 4 texture is built from 64 bytes of opaque
// white.
std::shared_ptr<display::Texture> fakeTexture(int width, int height) {
  platform::Bitmap bitmap{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width * height * 4), 255)};
  return display::Texture::fromBitmapData(bitmap);
}

// A view on a headless runtime of the given size, its root created and fitted by the phone resolver.
struct FittedView {
  explicit FittedView(int width, int height) : rt(width, height) {
    rt.runtime().open();
    view->initialize(rt.stage());
    view->initializeScene();
    // initializeScene leaves the root to a turn of the runtime, so without this one there would be
    // no root to fit.
    rt.turn(16);
    // The scale and margins derive from the stage, so the configurator gets it before the view
    // starts using it as resolver.
    configurator->setStage(rt.stage());
    view->setScreenResolutionResolver(
        std::shared_ptr<core::app::IScreenResolutionResolver>(configurator, configurator.get()));
  }
  // The destructor body runs before the members go, so the runtime still exists while the view is
  // taken down.
  ~FittedView() { view->dispose(); }

  test::TestRuntime rt;
  std::shared_ptr<app::AndroidApplicationView> view = std::make_shared<app::AndroidApplicationView>(300, 300);
  std::shared_ptr<app::AndroidApplicationConfigurator> configurator =
      std::make_shared<app::AndroidApplicationConfigurator>();
};

}  // namespace

TEST(AndroidApplicationView, SendsCompleteOnceTheRootExistsAndStartsTheFrameworkAfter) {
  test::TestRuntime rt(720, 1280);
  rt.runtime().open();
  auto view = std::make_shared<app::AndroidApplicationView>(300, 300);
  view->initialize(rt.stage());
  EXPECT_EQ(view->stageWidth(), 720);
  EXPECT_EQ(view->stageHeight(), 1280);
  EXPECT_EQ(view->nativeStage(), rt.stage());

  std::vector<std::string> seen;
  // The view is captured by reference, so the listener does not become another owner of the object
  // it is attached to.
  auto onComplete = platform::makeListener([&](platform::Event&) {
    seen.push_back(std::string("complete root=") + (view->sceneView() ? "yes" : "no") +
                   " started=" + (view->scene()->isStarted() ? "yes" : "no"));
  });
  view->addEventListener(platform::Event::COMPLETE, onComplete);
  view->initializeScene();
  EXPECT_FALSE(view->sceneCreated());
  rt.turn(16);
  // The single entry shows that the event came once, at a moment when the root existed and the
  // scene had yet to start.
  EXPECT_EQ(seen, (std::vector<std::string>{"complete root=yes started=no"}));
  EXPECT_TRUE(view->sceneCreated());
  EXPECT_TRUE(view->scene()->isStarted());
  EXPECT_EQ(view->scene()->root(), view->sceneView());
  view->dispose();
  EXPECT_EQ(display::Scene::currentOrNull(), nullptr);
}

TEST(AndroidApplicationView, ScalesAndCentresTheRootByTheResolver) {
  struct Case {
    int width, height;
    double scale, x, y;
  };
  // For 1080x1920 the base size is 1364 by 2048. The smaller ratio wins, 1080 / 1364 = 0.791789,
  // which leaves 1920 - 1621.584 = 298.416 pixels of height, half of it above the root. One pixel
  // less height, 1535 instead of 1536, switches to the 682 by 1024 base and nearly doubles the
  // scale.
  for (const Case& c :
       {Case{1080, 1920, 0.791789, 0, 149.208}, Case{720, 1280, 1.055718, 0, 99.472}, Case{768, 1024, 1, 43, 0},
        Case{1080, 1536, 0.75, 28.5, 0}, Case{1080, 1535, 1.499023, 28.833, 0}}) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    FittedView fitted(c.width, c.height);
    const auto& root = fitted.view->sceneView();
    EXPECT_NEAR(root->scaleX(), c.scale, 1e-6);
    EXPECT_EQ(root->scaleY(), root->scaleX());
    EXPECT_NEAR(root->x(), c.x, 1e-3);
    EXPECT_NEAR(root->y(), c.y, 1e-3);
    // Fitting changes the root alone; the stage keeps its size in pixels.
    EXPECT_EQ(fitted.view->scene()->stage()->stageWidth(), c.width);
    EXPECT_EQ(fitted.view->scene()->stage()->stageHeight(), c.height);
  }
}

TEST(AndroidApplicationView, BackgroundTilesCoverTheWholeStageBehindEverything) {
  struct Case {
    int width, height, tileWidth, tileHeight, columns, rows;
  };
  // 1080 wide with 64-pixel tiles: 17 columns (1080 / 64 + 1) would reach 1072 pixels only.
  for (const Case& c : {Case{1080, 1920, 64, 64, 18, 31}, Case{720, 1280, 100, 90, 8, 15},
                        Case{682, 1024, 1024, 2048, 1, 1}, Case{40, 30, 1, 1, 40, 30}}) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " tile " + std::to_string(c.tileWidth));
    FittedView fitted(c.width, c.height);
    auto front = std::make_shared<display::Sprite>();
    fitted.view->sceneView()->addChild(front);
    fitted.view->fillBackgroundWith(fakeTexture(c.tileWidth, c.tileHeight), fakeTexture(4, 4));

    ASSERT_EQ(fitted.view->sceneView()->numChildren(), 2u);
    // The background was added after the front sprite yet has to sit at index 0, or it would cover
    // the content.
    auto background = std::dynamic_pointer_cast<display::Sprite>(fitted.view->sceneView()->getChildAt(0));
    ASSERT_TRUE(background);
    ASSERT_EQ(background->numChildren(), static_cast<std::size_t>(c.columns * c.rows + 1));
    // Neighbouring tiles overlap by one pixel, so a 64-pixel tile advances by 63. A 1-pixel tile
    // keeps a step of 1, since a step of 0 would never advance.
    const double stepX = c.tileWidth > 1 ? c.tileWidth - 1 : 1, stepY = c.tileHeight > 1 ? c.tileHeight - 1 : 1;
    const auto& last = background->getChildAt(static_cast<std::size_t>(c.columns * c.rows - 1));
    EXPECT_EQ(last->x(), (c.columns - 1) * stepX);
    EXPECT_EQ(last->y(), (c.rows - 1) * stepY);
    // The effect follows the last tile in the child list, so it is drawn over them, and it spans
    // the whole grid: 17 * 63 + 64 = 1135 wide in the first case.
    const auto& effect = background->getChildAt(static_cast<std::size_t>(c.columns * c.rows));
    EXPECT_NEAR(effect->width(), (c.columns - 1) * stepX + c.tileWidth, 1e-9);
    EXPECT_NEAR(effect->height(), (c.rows - 1) * stepY + c.tileHeight, 1e-9);

    const auto bounds = background->getBounds(nullptr);
    EXPECT_LE(bounds.x, 1e-6);
    EXPECT_LE(bounds.y, 1e-6);
    EXPECT_GE(bounds.x + bounds.width, c.width - 1e-6);
    EXPECT_GE(bounds.y + bounds.height, c.height - 1e-6);
    // Centred on the screen.
    EXPECT_NEAR(bounds.x + bounds.width / 2, c.width / 2.0, 1e-6);
    EXPECT_NEAR(bounds.y + bounds.height / 2, c.height / 2.0, 1e-6);
  }
}

TEST(AndroidApplicationView, BackgroundWithoutTileDrawsNothing) {
  FittedView fitted(720, 1280);
  // Without a tile even a valid effect texture adds no child.
  fitted.view->fillBackgroundWith(nullptr, fakeTexture(4, 4));
  EXPECT_EQ(fitted.view->sceneView()->numChildren(), 0u);
}
