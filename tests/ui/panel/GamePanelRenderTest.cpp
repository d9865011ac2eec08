/*
 * Draws the in-game screen twice and compares each capture with an expected picture, first plain,
 * then after the in-game menu's show event. The panel is opened, given its settings and reset,
 * then filled through bus events for the score, the word, a bomb, the goal and the charge. The
 * waits between them matter: a capture taken earlier would catch the goal clip or a moving bar.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/eventbus/Subscriptions.h"
#include "display/ImageCompare.h"
#include "display/Scene.h"
#include "game/gameplay/event/GameplayEvents.h"
#include "game/gameplay/powerup/IBombTilePowerup.h"
#include "setting/GameSettings.h"
#include "ui/guimanager/GuiEvent.h"
#include "ui/guimanager/SendGuiEvent.h"
#include "ui/panel/GamePanel.h"
#include "ui/panel/PanelNames.h"
#include "ui/support/ScreenFixture.h"
#include "ui/widget/PowerupProgressIndicator.h"

namespace zandle::ui::panel {
namespace {

// The in-game screen as a player sees it on the software renderer, plain and under a popup's blur.
TEST(GamePanelRender, AChosenWordAndAHalfFullBarThenBlurredUnderAPopup) {
  test::ScreenGround ground(682, 1024);
  ground.panels->registerPanel(PanelNames::PANEL_GAME, core::panels::PanelClass::of<GamePanel>());
  const auto panel = std::dynamic_pointer_cast<GamePanel>(ground.panels->open(PanelNames::PANEL_GAME));
  ASSERT_TRUE(panel);
  panel->setGameSettings(std::make_shared<const setting::GameSettings>(setting::GameSettings::fromXmlText(
      "<settings><BombChargerScore>250</BombChargerScore><SecondsForLevel>90</SecondsForLevel>"
      "<TileHitRadius>24</TileHitRadius><BackgroundsForLevels>1</BackgroundsForLevels></settings>")));
  panel->reset();
  auto& bus = *ground.bus;
  core::eventbus::send<game::GameScoreChanged>(bus, 12345);
  core::eventbus::send<game::WordScoreChanged>(bus, game::WordInfo("planet", true, 60));
  core::eventbus::send<game::PowerupAddedToInventory>(bus, game::PowerupKind(typeid(game::IBombTilePowerup)));
  core::eventbus::send<game::GoalAchieved>(bus, nullptr);
  ground.wait(2000);  // the goal clip, then the bar and the sign
  // Sent once the goal clip is over, then given a second, so the bar stands still at half when the
  // picture is taken.
  core::eventbus::send<game::PowerupChargingProgress>(bus, 0.5);
  ground.wait(1000);
  ASSERT_TRUE(panel->parts().chargeBar->visible());
  ground.scene->draw();
  EXPECT_TRUE(display::test::matchesExpected(ground.scene->capture(), "game_screen"));

  // No popup is opened here: the event alone makes the game screen blur itself.
  sendGuiEvent(bus, GuiEvent::GUI_INGAMEMENUPANEL_SHOW);
  ground.scene->draw();
  EXPECT_TRUE(display::test::matchesExpected(ground.scene->capture(), "game_screen_blurred"));
  EXPECT_TRUE(ground.faults.empty()) << ground.faults.front();
  // The panel leaves the scene while the services in ground still exist.
  panel->removeFromParent(true);
}

}  // namespace
}  // namespace zandle::ui::panel
