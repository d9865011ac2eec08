/*
 * Checks the preloader view on its own: where its parts sit on stages of several sizes, how the
 * splash fades, how the progress cover moves, what destroy stops and how the half loaded screen
 * looks. The layout test builds a runtime and a resolver for its row, while the others take theirs
 * from PreloaderFixture and make a view for the default 682 by 1024 stage. Animations advance
 * through turns of a manual clock, so the tests can read the view at a known moment between two
 * turns.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PreloaderFixture.h"
#include "core/app/preloader/ApplicationPreloaderView.h"
#include "display/ImageCompare.h"

namespace zandle::core::app::preloader::test {
namespace {

// One stage with the positions expected on it. A centred logo at x 131 on a stage 682 wide is 682
// - 2 * 131 = 420 wide, and a bar at 141 is 400 wide.
struct Layout {
  int width, height, set;
  double scale;
  double logoX, logoY, barX, barY;
  int columns, rows;
};

class ViewLayout : public ::testing::TestWithParam<Layout> {};

TEST_P(ViewLayout, CentresLogoGapAndBarAndTilesTheStage) {
  const Layout l = GetParam();
  zandle::test::TestRuntime rt(l.width, l.height);
  auto scene = display::Scene::create(rt.runtime());
  auto view = ApplicationPreloaderView::create(std::make_shared<FakeResolver>(rt.stage(), l.set, l.scale));
  EXPECT_EQ(view->logo()->x, l.logoX);
  EXPECT_EQ(view->logo()->y, l.logoY);
  EXPECT_EQ(view->bar()->x, l.barX);
  EXPECT_EQ(view->bar()->y, l.barY);
  // The gap grows with the texture set and not with the scale. In the first row 566 - 426 = 140,
  // so the logo must be 110 high; with set 2, 1068 - 788 = 280 less a gap of 60 makes it 220.
  EXPECT_EQ(view->bar()->y - view->logo()->y - view->logo()->height(), 30 * l.set);
  // With no progress reported yet the cover lies over the full bar, so it shares the bar's x and
  // width.
  EXPECT_EQ(view->cover()->x, l.barX);
  EXPECT_EQ(view->cover()->width(), view->bar()->width());
  EXPECT_EQ(view->backgroundColumns(), l.columns);
  EXPECT_EQ(view->backgroundRows(), l.rows);
  // The scaled grid reaches past both far edges.
  EXPECT_GE(view->background()->width(), l.width);
  EXPECT_GE(view->background()->height(), l.height);
  EXPECT_EQ(view->background()->scaleX, l.scale);
  // From the back: background, bar, cover, logo, splash.
  ASSERT_EQ(view->numChildren(), 5u);
  EXPECT_TRUE(view->splash()->visible);
  EXPECT_EQ(view->splash()->alpha, 1);
  EXPECT_EQ(view->makerLogo()->alpha, 0);
  EXPECT_EQ(view->makerLogo()->x, (l.width - view->makerLogo()->width()) / 2);
}

INSTANTIATE_TEST_SUITE_P(Stages, ViewLayout,
                         ::testing::Values(Layout{682, 1024, 1, 1, 131, 426, 141, 566, 6, 9},
                                           Layout{1080, 1920, 2, 0.7918, 120, 788, 140, 1068, 6, 10},
                                           // Whole tiles plus one leave 7 pixels uncovered here: one column more.
                                           Layout{2040, 1024, 1, 1, 810, 426, 820, 566, 17, 9},
                                           // Tiles that fit exactly still get one more.
                                           Layout{1024, 1024, 1, 1, 302, 426, 312, 566, 9, 9}),
                         [](const auto& info) {
                           // The name holds just the size, as in 682x1024, and test names must
                           // differ, so a second row for the same size would need the set or scale
                           // added here.
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

class ViewTest : public PreloaderFixture {
 protected:
  // The base class is built before this initialiser runs, so resolver_ is already set.
  std::shared_ptr<ApplicationPreloaderView> view_ = ApplicationPreloaderView::create(resolver_);
};

TEST_F(ViewTest, SplashFadesTheLogoInAndOutAndIsHiddenOnFrameTwentyOne) {
  std::vector<double> logo;
  for (int frame = 1; frame <= 20; ++frame) {
    rt_.turn(16);
    logo.push_back(view_->makerLogo()->alpha);
    ASSERT_TRUE(view_->splash()->visible) << frame;
  }
  // The logo rises over frames 1 to 5, holds 1 up to frame 10, falls to 0 by frame 15 and stays
  // there. The vectors are compared exactly, which is why 3 * 0.2 is written with its rounding as
  // 0.6000000000000001.
  const std::vector<double> expected = {
      0.2, 0.4, 0.6000000000000001, 0.8, 1, 1, 1, 1, 1, 1, 0.8, 0.6000000000000001, 0.4, 0.2, 0, 0, 0, 0, 0, 0};
  EXPECT_EQ(logo, expected);
  rt_.turn(16);
  EXPECT_FALSE(view_->splash()->visible);
  EXPECT_FALSE(view_->splashRunning());
}

TEST_F(ViewTest, ProgressMovesTheCoverWithItsRightEdgeFixed) {
  const double x0 = view_->cover()->x, w0 = view_->cover()->width();
  // The view is shared by the rows, so each glide starts where the last one ended, and the last
  // row moves backwards. With x0 = 141 and w0 = 400, a value of 0.5 puts the cover at 341 with
  // width 200, and the right edge stays at 541. A negative value is logged as given but shown as
  // 0.
  const struct {
    double value;
    double x, width;
    const char* line;
  } cases[] = {
      {0.5, x0 + w0 * 0.5, w0 * 0.5, "=================== progres=0.5"},
      {-0.05000000000000002, x0, w0, "=================== progres=-0.05000000000000002"},
      {0.9999, x0 + w0 * 0.9999, w0 * (1 - 0.9999), "=================== progres=0.9999"},
      {0.25, x0 + w0 * 0.25, w0 * 0.75, "=================== progres=0.25"},
  };
  int completes = 0;
  auto onComplete = platform::makeListener([&](platform::Event&) { ++completes; });
  view_->addEventListener(platform::Event::COMPLETE, onComplete);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    log_.clear();
    view_->progress(c.value);
    EXPECT_EQ(log_.count(c.line), 1u);
    EXPECT_EQ(view_->shownProgress(), std::max(0.0, c.value));
    rt_.turn(250);
    EXPECT_GT(view_->cover()->x, std::min(c.x, x0) - 1);  // gliding from where it stood
    rt_.turn(300);
    EXPECT_NEAR(view_->cover()->x, c.x, 1e-6);
    EXPECT_NEAR(view_->cover()->width(), c.width, 1e-6);
    EXPECT_NEAR(view_->cover()->x + view_->cover()->width(), x0 + w0, 1e-6);
  }
  EXPECT_EQ(completes, 0);
  // Exactly 1 takes the quick path and reports when it ends.
  view_->progress(1);
  rt_.turn(50);
  EXPECT_EQ(completes, 0);
  rt_.turn(60);
  EXPECT_EQ(completes, 1);
  EXPECT_NEAR(view_->cover()->width(), 0, 1e-9);
}

TEST_F(ViewTest, DestroyTakesTheBarAwayAndStopsEverythingOfTheView) {
  rt_.turns(3, 16);
  view_->progress(0.5);
  rt_.turn(16);
  // Four turns in, the logo is still fading and the cover has just begun to glide, so anything
  // left running would change these two values in the 480 ms that follow.
  const double logoAlpha = view_->makerLogo()->alpha;
  const double coverX = view_->cover()->x;
  view_->destroy();
  EXPECT_EQ(view_->numChildren(), 2u);
  EXPECT_FALSE(view_->splashRunning());
  rt_.turns(30, 16);
  EXPECT_EQ(view_->makerLogo()->alpha, logoAlpha);
  EXPECT_EQ(view_->cover()->x, coverX);
  // A second destroy has to be harmless, as the view may already be torn down.
  view_->destroy();
}

TEST_F(ViewTest, LoadingScreenAtHalfLooksAsExpected) {
  rt_.stage()->addChild(view_);
  rt_.turns(21, 16);  // the splash is over
  view_->progress(0.5);
  // One second is well past the 550 ms in which the progress test sees a glide finish, so the
  // picture is taken with the cover at rest.
  rt_.turns(5, 200);
  EXPECT_TRUE(display::test::matchesExpected(scene_->capture(), "loading_screen_half"));
}

}  // namespace
}  // namespace zandle::core::app::preloader::test
