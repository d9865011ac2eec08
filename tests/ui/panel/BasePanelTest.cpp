/*
 * Checks what screens get from their base: the dark overlay, the page view, the fades in and out
 * and the buttons, and also the dot widget that marks a page. A probe screen logs when its hooks
 * run and adds one child of its own, and a small ground registers and opens it. The tests move the
 * ground's clock by hand, which lets them look at a fade halfway and again after its end. Child
 * order matters throughout, as the overlay has to lie beneath the content.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display/Button.h"
#include "display/Quad.h"
#include "support/ScopedTextureSet.h"
#include "ui/panel/BasePanel.h"
#include "ui/support/ScreenFixture.h"
#include "ui/widget/PageSelectionIndicator.h"

namespace zandle::ui::panel {
namespace {

using test::ScreenGround;

// A screen that notes what its hooks see and builds one child of content after the base.
class ProbePanel : public BasePanel {
 public:
  explicit ProbePanel(core::IApplicationContext* context) : BasePanel(context) {}

  // Entries stand in the order the hooks ran, so a missing "shown" means that the fade-in never
  // reported its end.
  std::vector<std::string> log;
  std::shared_ptr<display::Sprite> content;

  // Runs the protected build step a second time, to show that it adds nothing twice.
  void buildAgain() { assetsLoaded(); }
  using BasePanel::createButton;
  using BasePanel::mri;

 protected:
  // The page view and the child count both come before the base call, so the logged number tells
  // whether anything was built earlier.
  void open() override {
    sendPageView("ProbePage");
    log.push_back("open children=" + std::to_string(numChildren()));
    BasePanel::open();
  }
  // The base goes first so that its overlay becomes child 0 and the content child 1. The check on
  // content keeps a repeated call from adding a second sprite.
  void assetsLoaded() override {
    BasePanel::assetsLoaded();
    if (!content) {
      content = std::make_shared<display::Sprite>();
      addChild(content);
    }
  }
  void doSceneShowing() override {
    log.push_back("shown");
    BasePanel::doSceneShowing();
  }
};

struct Ground : ScreenGround {
  using ScreenGround::ScreenGround;
  // Registers the page on every call, so call it once per ground. Returns null if no probe screen
  // was opened.
  std::shared_ptr<ProbePanel> open() {
    panels->registerPanel("ProbePage", core::panels::PanelClass::of<ProbePanel>());
    return std::dynamic_pointer_cast<ProbePanel>(panels->open("ProbePage"));
  }
};

// The stage size is the input; the rest is expected: the texture set, the side of the overlay's
// quad before scaling, and the overlay's bounds in the panel's own coordinates.
struct OverlayCase {
  int stageWidth, stageHeight;
  int set;
  double quadSide;
  double width, height, x, y;
};

TEST(BasePanel, TheOverlayCoversTheWholeDeviceScreenAtEveryProportion) {
  // The numbers follow from a 682 x 1024 layout multiplied by the texture set. At 1080 x 1920 the
  // width is 682 * 2 = 1364 and the height 1364 * 1920 / 1080 = 2424.889; that is 376.889 more
  // than 2048, half of it above the layout, hence y = -188.444. At 768 x 1024 the extra width of
  // 86 gives x = -43.
  const std::vector<OverlayCase> cases = {
      {682, 1024, 1, 64, 682, 1024, 0, 0},
      {1080, 1920, 2, 128, 1364, 2424.889, 0, -188.444},
      {768, 1024, 1, 64, 768, 1024, -43, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.stageWidth) + "x" + std::to_string(c.stageHeight));
    // Declared before the ground, so it is destroyed after it in every pass.
    zandle::test::ScopedTextureSet keep(1);
    Ground ground(c.stageWidth, c.stageHeight);
    const auto panel = ground.open();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->texturesSetIndex(), c.set);
    const auto& fading = panel->fading();
    ASSERT_TRUE(fading);
    // Lowest child, the content above it.
    EXPECT_EQ(panel->getChildAt(0), fading);
    EXPECT_EQ(panel->getChildAt(1), panel->content);
    EXPECT_DOUBLE_EQ(fading->alpha(), BasePanel::FADE_ALPHA);
    auto quad = std::dynamic_pointer_cast<display::Quad>(fading->getChildAt(0));
    ASSERT_TRUE(quad);
    EXPECT_EQ(quad->color(), 0x000000u);
    EXPECT_DOUBLE_EQ(quad->width(), c.quadSide);
    // Measured in the panel's space, so a margin outside the layout shows as a negative x or y.
    const auto bounds = fading->getBounds(panel.get());
    EXPECT_NEAR(bounds.width, c.width, 1e-2);
    EXPECT_NEAR(bounds.height, c.height, 1e-2);
    EXPECT_NEAR(bounds.x, c.x, 1e-2);
    EXPECT_NEAR(bounds.y, c.y, 1e-2);
    // It keeps a touch in the margin off what lies beneath, even while the screen is still at alpha 0.
    EXPECT_DOUBLE_EQ(panel->alpha(), 0);
    // One unit inside the overlay's corner. In the second case that is (1, -187.444), above the
    // layout, where only the overlay can be hit.
    EXPECT_EQ(panel->hitTest({c.x + 1, c.y + 1}), quad);
    EXPECT_TRUE(ground.faults.empty()) << ground.faults.front();
  }
}

TEST(BasePanel, SendsThePageViewBeforeAnyContentAndAddsOneOverlayOnly) {
  Ground ground;
  const auto panel = ground.open();
  ASSERT_TRUE(panel);
  EXPECT_EQ(panel->log, (std::vector<std::string>{"open children=0"}));
  EXPECT_EQ(ground.analytics->calls(),
            (std::vector{zandle::test::analyticCall("pageView", {"ProbePage", nullptr, -1, nullptr})}))
      << "page view arguments as the analytics records declare them";
  const auto fading = panel->fading();
  // After this second build the same overlay must still be there, listed once, next to the single
  // content child.
  panel->buildAgain();
  EXPECT_EQ(panel->fading(), fading);
  std::size_t quads = 0;
  for (std::size_t i = 0; i < panel->numChildren(); ++i) quads += panel->getChildAt(i) == fading ? 1 : 0;
  EXPECT_EQ(quads, 1u);
  EXPECT_EQ(panel->numChildren(), 2u);
}

TEST(BasePanel, FadesInAndOutInFourTenthsOfASecond) {
  Ground ground;
  const auto panel = ground.open();
  EXPECT_DOUBLE_EQ(panel->alpha(), 0);
  // The fade takes 400, so 200 falls in the middle, and the further 250 brings the clock to 450,
  // just past the end. The closing half below uses the same steps.
  ground.wait(200);
  EXPECT_GT(panel->alpha(), 0);
  EXPECT_LT(panel->alpha(), 1);
  ground.wait(250);
  EXPECT_DOUBLE_EQ(panel->alpha(), 1);
  EXPECT_EQ(panel->log.back(), "shown");

  ground.panels->closeByName("ProbePage");
  ground.wait(200);
  EXPECT_EQ(ground.openCount("ProbePage"), 1u) << "listed while it fades out";
  EXPECT_LT(panel->alpha(), 1);
  ground.wait(250);
  EXPECT_EQ(ground.openCount("ProbePage"), 0u);
  // Disposal comes with the end of the fade-out, and the overlay is released although the test
  // still holds the panel.
  EXPECT_TRUE(panel->isDisposed());
  EXPECT_FALSE(panel->fading());
}

TEST(BasePanel, AClosedDuringItsFadeInFadesOutFromFullAndNeverReportsTheFadeIn) {
  Ground ground;
  const auto panel = ground.open();
  ground.wait(150);
  ground.panels->closeByName("ProbePage");
  // Closing at 150 jumps straight to full alpha before any more time passes. The fade-out then
  // takes its whole length: still visible after 200, gone after 450.
  EXPECT_DOUBLE_EQ(panel->alpha(), 1);
  ground.wait(200);
  EXPECT_GT(panel->alpha(), 0);
  EXPECT_LT(panel->alpha(), 1);
  EXPECT_EQ(ground.openCount("ProbePage"), 1u);
  ground.wait(250);
  EXPECT_EQ(ground.openCount("ProbePage"), 0u);
  EXPECT_EQ(panel->log, (std::vector<std::string>{"open children=0"})) << "no fade-in end was reported";
}

TEST(BasePanel, AButtonPlaysTheClickBeforeItActsAndAOneShotButtonActsOnce) {
  zandle::test::ScopedTextureSet keep(1);
  Ground ground(1080, 1920);
  const auto panel = ground.open();
  std::vector<std::string> order;
  auto& sound = *ground.sound;
  // The action reads the number of sound calls at the moment it runs, so "act after 1" shows that
  // its click had already been played.
  const auto button = panel->createButton(
      "buttonGreenBig", [&] { order.push_back("act after " + std::to_string(sound.calls.size())); },
      BasePanel::ButtonLabel{"Play", "Main-big-white", 30});
  // No label this time, and the final true makes it a one-shot button.
  const auto once = panel->createButton(
      "buttonExit", [&] { order.push_back("once after " + std::to_string(sound.calls.size())); }, std::nullopt, true);
  ASSERT_TRUE(button->upState());
  EXPECT_EQ(button->upState(), ground.textures->getTextureInAtlas("buttonGreenBig"));
  EXPECT_EQ(button->downState(), ground.textures->getTextureInAtlas("buttonGreenBigRollover"));
  ASSERT_EQ(button->numChildren(), 2u);
  const auto label = std::dynamic_pointer_cast<core::ui::components::textfield::TovTextField>(button->getChildAt(1));
  ASSERT_TRUE(label);
  EXPECT_EQ(label->text(), "Play");
  EXPECT_EQ(label->hAlign(), "center");
  EXPECT_EQ(label->vAlign(), "center");
  EXPECT_FALSE(label->touchable());
  EXPECT_DOUBLE_EQ(label->y(), 10) << "5 units at texture set 2";

  // Both buttons are triggered twice, in turn. The one-shot's second trigger must give neither an
  // action nor a click, which is why the record ends at three entries and three sounds instead of
  // four.
  for (int i = 0; i < 2; ++i) {
    platform::Event triggered(display::Button::TRIGGERED);
    button->dispatchEvent(triggered);
    platform::Event again(display::Button::TRIGGERED);
    once->dispatchEvent(again);
  }
  EXPECT_EQ(order, (std::vector<std::string>{"act after 1", "once after 2", "act after 3"}));
  EXPECT_EQ(sound.played(), (std::vector<std::string>{"buttonClick", "buttonClick", "buttonClick"}));

  // Nothing acts once the screen has gone.
  ground.panels->closeByName("ProbePage");
  ground.wait(450);
  platform::Event late(display::Button::TRIGGERED);
  // The test's own pointer keeps the button alive after its screen is disposed, so the event still
  // reaches it, but the action must no longer run.
  button->dispatchEvent(late);
  EXPECT_EQ(order.size(), 3u);
}

TEST(PageSelectionIndicator, ShowsTheSelectedDotExactlyWhileSelected) {
  Ground ground;
  widget::PageSelectionIndicator dot(ground.textures);
  ASSERT_TRUE(dot.unselectedImage());
  ASSERT_TRUE(dot.selectedImage());
  EXPECT_FALSE(dot.selected());
  EXPECT_TRUE(dot.unselectedImage()->visible());
  EXPECT_FALSE(dot.selectedImage()->visible());
  // Centred on the larger image: widths of 20 and 12, for example, would give an x of 4.
  EXPECT_DOUBLE_EQ(dot.selectedImage()->x(), (dot.unselectedImage()->width() - dot.selectedImage()->width()) / 2);
  EXPECT_DOUBLE_EQ(dot.selectedImage()->y(), (dot.unselectedImage()->height() - dot.selectedImage()->height()) / 2);
  dot.setSelected(true);
  EXPECT_TRUE(dot.selected());
  EXPECT_TRUE(dot.selectedImage()->visible());
  // Goes back again, to show that selecting is not a one-way switch.
  dot.setSelected(false);
  EXPECT_FALSE(dot.selectedImage()->visible());
  EXPECT_TRUE(dot.unselectedImage()->visible());
}

}  // namespace
}  // namespace zandle::ui::panel
