#include <gtest/gtest.h>

#include <memory>

#include "core/eventbus/Subscriptions.h"
#include "core/poolmanager/IPoolManager.h"
#include "display/Image.h"
#include "display/ImageCompare.h"
#include "display/Scene.h"
#include "game/gameplay/board/BoardView.h"
#include "game/gameplay/event/GameplayEvents.h"
#include "game/support/FixedResolver.h"
#include "setting/AssetsHelper.h"
#include "setting/GameSettings.h"
#include "ui/guimanager/GuiEvent.h"
#include "ui/guimanager/SendGuiEvent.h"
#include "ui/panel/DoubleScorePanel.h"
#include "ui/panel/GamePanel.h"
#include "ui/panel/PanelNames.h"
#include "ui/support/ScreenFixture.h"

namespace zandle::ui::panel {
namespace {

// The double-score screen as a player sees it once the sign has landed and the count-up has ended,
// over the blurred in-game screen, the wiped board and the backdrop. A script cannot bring the game
// there on its own, so this picture is also the gallery's (scripts/make-gallery.sh).
TEST(DoubleScorePanelRender, TheDoubledScoreOverTheWipedBoard) {
  test::ScreenGround ground(682, 1024);
  // The backdrop the application's view lays under the game: the tile repeated with one pixel of
  // overlap, the mask stretched over it.
  auto backdrop = std::make_shared<display::Sprite>();
  const auto tile = ground.textures->getTextureInAtlas("gamePanelBackgroundTile");
  ASSERT_TRUE(tile);
  const double step = tile->width() - 1;
  for (double y = 0; y < 1024; y += step) {
    for (double x = 0; x < 682; x += step) {
      auto image = std::make_shared<display::Image>(tile);
      image->setX(x);
      image->setY(y);
      backdrop->addChild(image);
    }
  }
  auto mask = std::make_shared<display::Image>(ground.textures->getTextureInAtlas("bgMask"));
  mask->setWidth(682);
  mask->setHeight(1024);
  backdrop->addChild(mask);
  ground.scene->root()->addChildAt(backdrop, 0);

  ground.panels->registerPanel(PanelNames::PANEL_GAME, core::panels::PanelClass::of<GamePanel>());
  ground.panels->registerPanel(PanelNames::PANEL_DOUBLESCORE, core::panels::PanelClass::of<DoubleScorePanel>());
  const auto game = std::dynamic_pointer_cast<GamePanel>(ground.panels->open(PanelNames::PANEL_GAME));
  ASSERT_TRUE(game);
  const auto settings = std::make_shared<const setting::GameSettings>(setting::GameSettings::fromXmlText(
      "<settings><BombChargerScore>250</BombChargerScore><SecondsForLevel>90</SecondsForLevel>"
      "<TileHitRadius>24</TileHitRadius><BackgroundsForLevels>1</BackgroundsForLevels></settings>"));
  game->setGameSettings(settings);
  game->reset();
  // The board view asks for its atlases by their paths, as the preloader stores them.
  for (const char* atlas :
       {setting::AssetsHelper::ATLAS_GAMEPANEL_GRAPHIC, setting::AssetsHelper::ATLAS_GAMEBACKS_GRAPHIC}) {
    ground.textures->addTextureAtlas(setting::AssetsHelper::getTexturePath(atlas),
                                     ground.textures->getTextureAtlas(atlas), 0);
  }
  const auto board = game::BoardView::create(game::BoardView::Services{
      ground.textures, ground.store, ground.context.getRealization<core::poolmanager::IPoolManager>(), ground.bus,
      ground.sound, settings, std::make_shared<game::testing::FixedResolver>(1)});
  board->attachToRoot(game->getBoardRoot());
  board->updateBackgroundPicture(1);

  // Every column empties; the board has doubled the level score of 1,170.
  auto& bus = *ground.bus;
  for (int column = 0; column < game::BoardView::COLUMNS; ++column) board->startEmptyColumnAnimation(column);
  core::eventbus::send<game::GameScoreChanged>(bus, 2340);
  core::eventbus::send<game::WordScoreChanged>(bus, game::WordInfo("strange", true, 84));
  ground.wait(2000);
  sendGuiEvent(bus, GuiEvent::GUI_DOUBLESCOREPANEL_SHOW);
  const auto screen = std::dynamic_pointer_cast<DoubleScorePanel>(ground.panels->open(PanelNames::PANEL_DOUBLESCORE));
  ASSERT_TRUE(screen);
  screen->setLevelScore(2340);
  ground.wait(DoubleScorePanel::SIGN_SECONDS * 1000);
  // The count-up's timer ticks once a turn: turns of its own period.
  for (int tick = 0; tick < DoubleScorePanel::COUNT_REPEATS + 5; ++tick)
    ground.runtime.turn(DoubleScorePanel::COUNT_DELAY_MS);
  ASSERT_EQ(screen->scoreField()->text(), "2,340");
  ground.scene->draw();
  EXPECT_TRUE(display::test::matchesExpected(ground.scene->capture(), "double_score_screen"));
  EXPECT_TRUE(ground.faults.empty()) << ground.faults.front();
  ground.panels->closeByName(PanelNames::PANEL_DOUBLESCORE, true);
  ground.wait(500);
  game->removeFromParent(true);
}

}  // namespace
}  // namespace zandle::ui::panel
