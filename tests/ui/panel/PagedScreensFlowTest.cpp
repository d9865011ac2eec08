/*
 * Runs the real screen flow through FlowFixture and checks that help, statistics and achievements
 * return to the screen they were opened from. Each test reaches a starting screen, presses that
 * screen's own button, checks the flow's state, and closes the opened screen again. The two
 * origins behave differently: the intro stays open underneath and is found again as the same
 * object, while the pause menu is replaced by a new one. Faults collected on the way must be empty
 * at the end.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "display/Button.h"
#include "ui/guimanager/support/FlowFixture.h"
#include "ui/panel/AchievementsPanel.h"
#include "ui/panel/HelpPanel.h"
#include "ui/panel/InGameMenuPanel.h"
#include "ui/panel/IntroPanel.h"
#include "ui/panel/PanelNames.h"
#include "ui/panel/StatPanel.h"

namespace zandle::ui::panel {
namespace {

using Strings = std::vector<std::string>;

// A null button fails the test, but ASSERT_TRUE leaves only this helper, and the calling test runs
// on. Tests therefore check the panel pointer themselves before using it.
void press(const std::shared_ptr<display::Button>& button) {
  ASSERT_TRUE(button);
  platform::Event triggered(display::Button::TRIGGERED);
  button->dispatchEvent(triggered);
}

// The real flow behind the screens' own buttons: each screen closes back to where it was opened from.
class PagedScreensFlow : public ::testing::Test {
 protected:
  // Into the game and its pause menu; the menu the player sees.
  std::shared_ptr<InGameMenuPanel> pauseMenu() {
    // The order matters: the game is entered and begun before the menu is asked for, and the wait
    // lets the opening finish before a test presses anything. The newest panel of that name is
    // returned.
    f.play();
    f.begin();
    f.gui(GuiEvent::GUI_INGAMEMENUPANEL_SHOW);
    f.ground.wait(450);
    return f.newest<InGameMenuPanel>(PanelNames::PANEL_INGAME_MENU);
  }
  // Takes the menu from before the detour. The caller still holds it, so the old object stays
  // alive and a new menu cannot happen to have the same address.
  void expectBackInThePauseMenu(const std::shared_ptr<InGameMenuPanel>& before) {
    EXPECT_EQ(f.state(), "showInGameMenu");
    EXPECT_EQ(f.screens(), (Strings{PanelNames::PANEL_GAME, PanelNames::PANEL_INGAME_MENU}));
    EXPECT_NE(f.newest<InGameMenuPanel>(PanelNames::PANEL_INGAME_MENU), before);
    EXPECT_TRUE(f.faults().empty()) << f.faults().front();
  }

  test::FlowFixture f;
};

// Turning a page before closing must make no difference to where help returns.
TEST_F(PagedScreensFlow, HelpFromTheIntroClosesBackToThatIntro) {
  f.ground.wait(450);
  const auto intro = f.first<IntroPanel>(PanelNames::PANEL_INTRO);
  ASSERT_TRUE(intro);
  press(intro->helpButton());
  EXPECT_EQ(f.state(), "showHelp");
  const auto help = f.newest<HelpPanel>(PanelNames::PANEL_HELP);
  ASSERT_TRUE(help);
  press(help->nextButton());
  press(help->closeButton());
  EXPECT_EQ(f.state(), "showGameStart");
  EXPECT_EQ(f.screens(), (Strings{PanelNames::PANEL_GAME, PanelNames::PANEL_INTRO}));
  // The same object as at the start: the intro was kept during help, not closed and opened again.
  EXPECT_EQ(f.first<IntroPanel>(PanelNames::PANEL_INTRO), intro);
  EXPECT_TRUE(f.faults().empty()) << f.faults().front();
}

// Help is opened here by the menu's button but must close to the pause menu, not to the intro, so
// the flow has to remember the origin.
TEST_F(PagedScreensFlow, HelpFromThePauseMenuClosesToANewPauseMenu) {
  const auto menu = pauseMenu();
  ASSERT_TRUE(menu);
  press(menu->helpButton());
  EXPECT_EQ(f.state(), "showHelp");
  press(f.newest<HelpPanel>(PanelNames::PANEL_HELP)->closeButton());
  expectBackInThePauseMenu(menu);
}

TEST_F(PagedScreensFlow, StatisticsFromThePauseMenuShowTheGameFiguresAndCloseToANewPauseMenu) {
  const auto menu = pauseMenu();
  ASSERT_TRUE(menu);
  press(menu->statButton());
  EXPECT_EQ(f.state(), "showStat");
  const auto stat = f.newest<StatPanel>(PanelNames::PANEL_STAT);
  ASSERT_TRUE(stat);
  // Compared with the live statistics of the running game, not with fixed numbers, so the test
  // keeps working when the starting figures change.
  EXPECT_EQ(stat->row(StatPanel::ROW_BEST_SCORE)->value(), std::to_string(f.gameplay->gameStat().bestScore()));
  EXPECT_EQ(stat->row(StatPanel::ROW_HIGHEST_LEVEL)->value(), std::to_string(f.gameplay->gameStat().highestLevel()));
  press(stat->backButton());
  expectBackInThePauseMenu(menu);
}

TEST_F(PagedScreensFlow, AchievementsFromThePauseMenuTurnAndCloseToANewPauseMenu) {
  const auto menu = pauseMenu();
  ASSERT_TRUE(menu);
  press(menu->achievementsButton());
  EXPECT_EQ(f.state(), "showAchievements");
  const auto achievements = f.newest<AchievementsPanel>(PanelNames::PANEL_ACHIEVEMENTS);
  ASSERT_TRUE(achievements);
  EXPECT_EQ(achievements->achivementsList().size(), 3u);
  press(achievements->nextButton());
  // One press on next leads to page 2, so pages are counted from 1. Closing from there must work
  // as it does from the first page.
  EXPECT_EQ(achievements->currentPage(), 2);
  press(achievements->closeButton());
  expectBackInThePauseMenu(menu);
}

}  // namespace
}  // namespace zandle::ui::panel
