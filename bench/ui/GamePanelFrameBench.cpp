// A frame of the in-game screen over a dealt board, drawn plain and then blurred under the pause menu,
// in the same run on the software renderer with the baked art. Prints the ratio of the blurred frame
// to the plain one (at most 1.5 is the budget) and each frame's draw calls and texture switches.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <memory>

#include "core/poolmanager/DefaultPoolManagerImplementation.h"
#include "display/RenderSupport.h"
#include "display/Scene.h"
#include "game/gameplay/board/Board.h"
#include "game/gameplay/board/BoardView.h"
#include "game/gameplay/board/ScoreCalculator.h"
#include "game/gameplay/board/WordValidator.h"
#include "game/gameplay/board/support/BoardFixture.h"
#include "game/gameplay/tile/BaseTileMotionController.h"
#include "game/gameplay/tile/TileViewFactory.h"
#include "game/support/FixedResolver.h"
#include "setting/GameSettings.h"
#include "ui/guimanager/GuiEvent.h"
#include "ui/guimanager/SendGuiEvent.h"
#include "ui/panel/GamePanel.h"
#include "ui/panel/PanelNames.h"
#include "ui/support/ScreenFixture.h"

namespace {

using namespace zandle;

// Setup runs from the panel inward: the panel supplies the root the view hangs on, and the view is
// handed to the board. Members are destroyed in reverse order of declaration, so the board, view,
// pools and panel go before the ground whose services they were given. Keep the ground first when
// adding members.
struct DealtGame {
  DealtGame() {
    ground.panels->registerPanel(ui::panel::PanelNames::PANEL_GAME,
                                 core::panels::PanelClass::of<ui::panel::GamePanel>());
    panel = std::dynamic_pointer_cast<ui::panel::GamePanel>(ground.panels->open(ui::panel::PanelNames::PANEL_GAME));
    // One settings object is shared by the panel, the view and the board, so all three work from
    // the same values.
    const auto settings = std::make_shared<setting::GameSettings>(setting::GameSettings::fromXmlText(
        "<settings><BombChargerScore>100</BombChargerScore><SecondsForLevel>90</SecondsForLevel>"
        "<TileHitRadius>24</TileHitRadius><BackgroundsForLevels>1</BackgroundsForLevels></settings>"));
    panel->setGameSettings(settings);
    panel->reset();
    // The board view asks for its atlases by their packaged paths.
    for (const char* atlas : {"gameAtlas", "gameBacksAtlas"}) {
      // Each atlas is looked up by its short name and entered again under the long one:
      // "gameAtlas.png" also becomes "assetsPlatformSpecific/textures/1x/gameAtlas.png".
      ground.textures->addTextureAtlas("assetsPlatformSpecific/textures/1x/" + std::string(atlas) + ".png",
                                       ground.textures->getTextureAtlas(std::string(atlas) + ".png"), 0);
    }
    pools = std::make_shared<core::poolmanager::DefaultPoolManagerImplementation>();
    // Created before the board, which takes the view as its last service.
    view = game::BoardView::create(game::BoardView::Services{ground.textures, ground.store, pools, ground.bus,
                                                             ground.sound, settings,
                                                             std::make_shared<game::testing::FixedResolver>(1)});
    board = game::Board::create(game::Board::Services{
        std::make_shared<game::testing::FixedBoardGenerator>(game::testing::BoardFixture::defaultRows()),
        std::make_shared<game::WordValidator>(std::string_view(game::testing::BoardFixture::WORDS)),
        std::make_shared<game::ScoreCalculator>(), std::make_shared<game::BaseTileMotionController>(ground.bus),
        "en-US", std::make_shared<game::TileViewFactory>(ground.textures, 1), ground.store, ground.bus, settings,
        view});
    view->attachToRoot(panel->getBoardRoot());
    board->init(1, true);
    // Lets the ground run on after the deal, so that this stretch falls outside the timed frames.
    ground.wait(2000);
    // Faults are printed and the run goes on, so a ratio is still reported; read these lines
    // before trusting the figures.
    for (const auto& fault : ground.faults) std::printf("soft fault: %s\n", fault.c_str());
  }
  // The destructor body runs before any member is destroyed, so the board is taken down while the
  // view, the panel and the ground still exist.
  ~DealtGame() { board->destroy(); }

  ui::test::ScreenGround ground;
  std::shared_ptr<ui::panel::GamePanel> panel;
  std::shared_ptr<core::poolmanager::DefaultPoolManagerImplementation> pools;
  std::shared_ptr<game::BoardView> view;
  std::shared_ptr<game::Board> board;
};

// Mean wall time of one frame in microseconds: the whole loop is timed once and divided, so 20
// frames taking 30,000 give 1,500. The count is the divisor and must be above zero.
double frameMicros(DealtGame& game, int frames) {
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < frames; ++i) {
    game.board->render(1);
    game.ground.scene->draw();
  }
  return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count() / frames;
}

// Each pass overwrites the results, so the counters and the printed line describe the last pass,
// not a mean over all of them. The library's own time covers both halves of a pass together; the
// comparison rests on the two frameMicros calls.
void BM_GameScreenPlainAndBlurred(benchmark::State& state) {
  DealtGame game;
  auto& support = game.ground.scene->renderSupport();
  double plain = 0, blurred = 0;
  int plainCalls = 0, plainSwitches = 0, blurredCalls = 0, blurredSwitches = 0;
  for (auto _ : state) {
    // Removes any filter before the plain half is timed, on later passes too.
    game.panel->setFilter(nullptr);
    plain = frameMicros(game, 20);
    // The counts belong to the last of the 20 plain frames and must be read before the blurred
    // half draws over them.
    plainCalls = support.lastFrameDrawCalls();
    plainSwitches = support.lastFrameTextureSwitches();
    // The pause menu is announced on the bus, and no filter is set here directly.
    ui::sendGuiEvent(*game.ground.bus, ui::GuiEvent::GUI_INGAMEMENUPANEL_SHOW);
    blurred = frameMicros(game, 20);
    blurredCalls = support.lastFrameDrawCalls();
    blurredSwitches = support.lastFrameTextureSwitches();
    // Sent once the blurred counts are read, so the closing stays out of them and the next pass
    // starts after the menu was closed.
    ui::sendGuiEvent(*game.ground.bus, ui::GuiEvent::GUI_INGAMEMENUPANEL_CLOSED);
  }
  state.counters["plain_us"] = plain;
  state.counters["blurred_us"] = blurred;
  // For example, 1,200 blurred over 1,000 plain gives 1.2. The budget is only printed beside the
  // ratio; exceeding it does not fail the run.
  state.counters["ratio"] = blurred / plain;
  state.counters["plain_draw_calls"] = plainCalls;
  state.counters["plain_texture_switches"] = plainSwitches;
  state.counters["blurred_draw_calls"] = blurredCalls;
  state.counters["blurred_texture_switches"] = blurredSwitches;
  std::printf(
      "in-game frame: plain %.0f us (%d draw calls, %d texture switches), blurred %.0f us (%d, %d), "
      "ratio %.2f (budget 1.5)\n",
      plain, plainCalls, plainSwitches, blurred, blurredCalls, blurredSwitches, blurred / plain);
}
// A fixed count keeps the library from choosing its own: 3 passes of 20 plain and 20 blurred
// frames make 120 timed frames.
BENCHMARK(BM_GameScreenPlainAndBlurred)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
