#include <gtest/gtest.h>

#include <memory>

#include "display/BlurFilter.h"
#include "ui/guimanager/GuiEvent.h"
#include "ui/guimanager/support/FlowFixture.h"
#include "ui/panel/GamePanel.h"
#include "ui/panel/PanelNames.h"

namespace zandle::ui::panel {
namespace {

using test::FlowFixture;

// The countdown under the real screen flow: the screen hears each screen event after the flow, so
// the events the flow sends inside its handling reach the screen first.
TEST(GamePanelUnderTheFlow, TheCountdownStandsStillUnderEveryPopupButTheLevelEnd) {
  FlowFixture f;
  const auto game = f.first<GamePanel>(PanelNames::PANEL_GAME);
  ASSERT_TRUE(game);
  EXPECT_EQ(game->secondsLeft(), 90);
  EXPECT_EQ(game->parts().levelTitle->text(), "Level 1");
  EXPECT_TRUE(game->filter());  // under the intro
  const auto still = [&](bool blurred) {
    EXPECT_FALSE(game->isCountdownRunning());
    EXPECT_EQ(game->filter() != nullptr, blurred);
  };

  // Play: the goals screen's show closes the intro and pauses inside it; the chain ends stopped, blurred.
  f.play();
  still(true);
  f.begin();
  EXPECT_TRUE(game->isCountdownRunning());
  EXPECT_FALSE(game->filter());

  // Each screen reached from the pause menu: leaving the menu starts, the screen's show stops again.
  for (const char* show :
       {GuiEvent::GUI_HELPPANEL_SHOW, GuiEvent::GUI_STATPANEL_SHOW, GuiEvent::GUI_ACHIEVEMENTSPANEL_SHOW}) {
    SCOPED_TRACE(show);
    f.gui(GuiEvent::GUI_INGAMEMENUPANEL_SHOW);
    still(true);
    f.gui(show);
    still(true);
    const std::string closed = std::string(show).replace(std::string(show).size() - 4, 4, "closed");
    f.gui(closed.c_str());
    still(true);  // back in a new pause menu
    f.gui(GuiEvent::GUI_INGAMEMENUPANEL_CLOSED);
    EXPECT_TRUE(game->isCountdownRunning());
    EXPECT_FALSE(game->filter());
  }

  // A completed level, its end and Continue: the goals screen again, stopped and blurred.
  f.ground.wait(1000);
  f.linesCleared(10);
  f.ground.wait(2000);  // the goal clip
  f.gameplay->timeOver();
  f.levelEndContinue();
  still(true);
  EXPECT_TRUE(f.faults().empty()) << f.faults().front();
  // The screens leave the display tree before their services go: the fixture's scene outlives them.
  for (const char* page : FlowFixture::PAGES) {
    if (const auto open = f.ground.panels->getPanel(page)) {
      for (const auto& screen : *open) screen->removeFromParent(true);
    }
  }
}

// A missed level's Continue starts a new game inside the level end's ".closed": the intro opens (and
// covers the game) before the screen hears that ".closed", which must not uncover the game under the
// intro.
TEST(GamePanelUnderTheFlow, TheIntroAfterAMissedLevelCoversTheGame) {
  FlowFixture f;
  const auto game = f.first<GamePanel>(PanelNames::PANEL_GAME);
  ASSERT_TRUE(game);
  f.playLevel(false);
  f.levelEndContinue();
  EXPECT_EQ(f.state(), "showGameStart");
  EXPECT_TRUE(game->filter());
  EXPECT_FALSE(game->isCountdownRunning());
  // Play from that intro behaves as from the first one.
  f.play();
  EXPECT_TRUE(game->filter());
  f.begin();
  EXPECT_FALSE(game->filter());
  EXPECT_TRUE(game->isCountdownRunning());
  EXPECT_TRUE(f.faults().empty()) << f.faults().front();
  for (const char* page : FlowFixture::PAGES) {
    if (const auto open = f.ground.panels->getPanel(page)) {
      for (const auto& screen : *open) screen->removeFromParent(true);
    }
  }
}

}  // namespace
}  // namespace zandle::ui::panel
