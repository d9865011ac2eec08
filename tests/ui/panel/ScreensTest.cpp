/*
 * Checks the rules that the screens share: whether one has an overlay, reports a page view, sends
 * events at opening, and ends fully visible. A table walks through the screens on one common
 * ground, clearing the analytics and the event log before each opening so that a round sees only
 * its own effects. Further tests look at the in-game screen's board root, at the texts and fonts
 * the ground provides, and at a screen opened with no registered services.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/ScopedTextureSet.h"
#include "ui/panel/AchievementsPanel.h"
#include "ui/panel/AdCoverPanel.h"
#include "ui/panel/DoubleScorePanel.h"
#include "ui/panel/ExitConfirmationPanel.h"
#include "ui/panel/GamePanel.h"
#include "ui/panel/GoalsPanel.h"
#include "ui/panel/HelpPanel.h"
#include "ui/panel/InGameMenuPanel.h"
#include "ui/panel/IntroPanel.h"
#include "ui/panel/LevelEndPanel.h"
#include "ui/panel/LoadUnfinishedSessionPanel.h"
#include "ui/panel/PanelNames.h"
#include "ui/panel/StatPanel.h"
#include "ui/support/EventLog.h"
#include "ui/support/ScreenFixture.h"

namespace zandle::ui::panel {
namespace {

using core::panels::PanelClass;

// What one screen must show at opening. The events are compared as a complete list, so an empty
// list means that none of the logged events may be sent.
struct ScreenCase {
  const char* page;
  PanelClass panelClass;
  bool overlay;
  bool pageView;
  std::vector<std::string> sentAtOpening;
};

TEST(Screens, EachOpensWithItsOverlayPageViewAndOpeningEvents) {
  const std::vector<ScreenCase> cases = {
      {PanelNames::PANEL_GAME, PanelClass::of<GamePanel>(), false, false, {}},
      {PanelNames::PANEL_INTRO, PanelClass::of<IntroPanel>(), true, true, {}},
      {PanelNames::PANEL_GOALS, PanelClass::of<GoalsPanel>(), true, true, {"gameplay.paused"}},
      {PanelNames::PANEL_LEVELEND, PanelClass::of<LevelEndPanel>(), true, true, {"gui.levelEndPanel.show"}},
      {PanelNames::PANEL_HELP, PanelClass::of<HelpPanel>(), false, true, {}},
      {PanelNames::PANEL_STAT, PanelClass::of<StatPanel>(), true, true, {}},
      {PanelNames::PANEL_EXITCONFIRMATION, PanelClass::of<ExitConfirmationPanel>(), true, true, {"gameplay.paused"}},
      {PanelNames::PANEL_AD_COVER, PanelClass::of<AdCoverPanel>(), true, false, {}},
      {PanelNames::PANEL_DOUBLESCORE, PanelClass::of<DoubleScorePanel>(), true, true, {}},
      {PanelNames::PANEL_INGAME_MENU, PanelClass::of<InGameMenuPanel>(), true, true, {}},
      {PanelNames::PANEL_ACHIEVEMENTS, PanelClass::of<AchievementsPanel>(), true, true, {}},
      {PanelNames::PANEL_LOADUNFINISHEDSESSION,
       PanelClass::of<LoadUnfinishedSessionPanel>(),
       true,
       true,
       {"gameplay.paused"}},
  };
  // One ground serves all cases and nothing is closed between them, so each screen also has to
  // open properly above the ones before it.
  test::ScreenGround ground;
  test::EventLog log(ground.bus);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.page);
    // Without these two clears, the exact comparisons below would also see the page views and
    // events of earlier screens.
    ground.analytics->clear();
    log.clear();
    ground.panels->registerPanel(c.page, c.panelClass);
    const auto panel = std::dynamic_pointer_cast<BasePanel>(ground.panels->open(c.page));
    ASSERT_TRUE(panel);
    // The overlay is recognised by the panel having a fading object at all; for the in-game and
    // help screens it must be null.
    EXPECT_EQ(panel->fading() != nullptr, c.overlay);
    if (c.pageView) {
      // Exactly one call is expected, with the page name as its first argument.
      EXPECT_EQ(ground.analytics->calls(),
                (std::vector{zandle::test::analyticCall("pageView", {c.page, nullptr, -1, nullptr})}));
    } else {
      EXPECT_TRUE(ground.analytics->calls().empty());
    }
    EXPECT_EQ(log.types(), c.sentAtOpening);
    // Gives the opening fade time to finish; only then must the alpha be 1.
    ground.wait(450);
    EXPECT_DOUBLE_EQ(panel->alpha(), 1);
  }
  EXPECT_TRUE(ground.faults.empty()) << ground.faults.front();
}

TEST(Screens, TheInGameScreenGivesItsBoardRootAndAnswersNoBanner) {
  // Declared before the ground, so it is destroyed after it and stays in force while the screen
  // exists.
  zandle::test::ScopedTextureSet keep(1);
  test::ScreenGround ground(1080, 1920);
  ground.panels->registerPanel(PanelNames::PANEL_GAME, PanelClass::of<GamePanel>());
  const auto panel = std::dynamic_pointer_cast<GamePanel>(ground.panels->open(PanelNames::PANEL_GAME));
  ASSERT_TRUE(panel);
  const auto root = panel->getBoardRoot();
  ASSERT_TRUE(root);
  // The root must hang in the panel's board layer and be empty, since the board itself is added to
  // it from elsewhere.
  EXPECT_EQ(root->parent(), panel->parts().boardLayer.get());
  EXPECT_EQ(root->numChildren(), 0u);
  // These positions belong to the ground size of 1080 by 1920 chosen above, so changing that size
  // may call for new numbers here.
  EXPECT_DOUBLE_EQ(root->x(), 34);
  EXPECT_DOUBLE_EQ(root->y(), 380);
  panel->reset();
  // reset() must keep the same root object, so a holder of the earlier pointer is still attached
  // to the screen.
  EXPECT_EQ(panel->getBoardRoot(), root);
  EXPECT_FALSE(panel->isAchievementPanelShown());
  EXPECT_FALSE(panel->hasNewAchievements());
}

// Confirms that the ground really supplies localised texts and bitmap fonts. Without them, text
// checks in other tests would say little about the screens.
TEST(Screens, StandOnTheGameTextsAndFonts) {
  test::ScreenGround ground;
  const auto texts = ground.context.getRealization<core::localization::ILocalizationManager>();
  ASSERT_TRUE(texts);
  EXPECT_TRUE(texts->getString("levelEnd_continue_button").has_value());
  EXPECT_TRUE(core::ui::components::textfield::TovTextField::getBitmapFont("Main-big-green-2"));
}

TEST(Screens, AScreenWithoutAnalyticsOpensAndClosesAsUsual) {
  test::ScreenGround ground;
  // Takes away the registered services before the panel is opened, so it finds no analytics
  // manager. Opening must still give a panel, and closing must still remove it within the usual
  // 450.
  ground.configurator->clear();
  ground.panels->registerPanel(PanelNames::PANEL_INTRO, PanelClass::of<IntroPanel>());
  const auto panel = ground.panels->open(PanelNames::PANEL_INTRO);
  ASSERT_TRUE(panel);
  ground.panels->closeByName(PanelNames::PANEL_INTRO);
  ground.wait(450);
  EXPECT_EQ(ground.openCount(PanelNames::PANEL_INTRO), 0u);
}

}  // namespace
}  // namespace zandle::ui::panel
