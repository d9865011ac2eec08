// A frame of the dealt board at level 1 from the baked atlases, with a six-tile word chosen and a row
// sweep running, drawn through the display layer, against the same quads drawn by a plain loop of SDL
// calls on the same renderer. Prints the ratio, the layer's draw calls and texture switches per frame,
// and whether any hidden child asked for a quad.
#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/eventbus/EventBusProxy.h"
#include "core/poolmanager/DefaultPoolManagerImplementation.h"
#include "display/Image.h"
#include "display/RenderSupport.h"
#include "display/Scene.h"
#include "display/TextureAtlas.h"
#include "game/gameplay/board/Board.h"
#include "game/gameplay/board/BoardView.h"
#include "game/gameplay/board/ScoreCalculator.h"
#include "game/gameplay/board/WordValidator.h"
#include "game/gameplay/tile/BaseTileMotionController.h"
#include "game/gameplay/tile/Tile.h"
#include "game/gameplay/tile/TileViewFactory.h"
#include "platform/Clock.h"
#include "platform/HeadlessBackend.h"
#include "platform/Runtime.h"
#include "setting/AssetsHelper.h"
#include "support/PlainQuads.h"
#include "support/RatioReporter.h"

namespace {

using namespace zandle;

// A file that cannot be opened gives an empty string.
std::string readText(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Reads the picture and its XML description, which share one path apart from the ending. The
// result is null if the picture does not load.
std::shared_ptr<display::TextureAtlas> loadAtlas(const std::string& stem) {
  const std::string base = std::string(ZANDLE_ASSETS_ROOT) + "/" + setting::AssetsHelper::getTexturePath(stem);
  SDL_Surface* loaded = IMG_Load((base + ".png").c_str());
  if (!loaded) return nullptr;
  // RGBA32 means the bytes lie in memory as red, green, blue, alpha on any machine, the four-byte
  // layout copied below. The conversion makes a new surface, so the loaded one can be freed at
  // once.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  platform::Bitmap bitmap{rgba->w, rgba->h, {}};
  // Copied row by row because a surface row may be padded: pitch can be larger than width * 4, and
  // the padding must not get into the bitmap.
  for (int y = 0; y < rgba->h; ++y) {
    const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch;
    bitmap.pixels.insert(bitmap.pixels.end(), row, row + rgba->w * 4);
  }
  SDL_FreeSurface(rgba);
  return std::make_shared<display::TextureAtlas>(display::Texture::fromBitmapData(bitmap), readText(base + ".xml"));
}

// The two atlases the board draws from, answered as the texture manager answers.
class AtlasTextures : public core::assets::ITextureManager {
 public:
  AtlasTextures() : game_(loadAtlas("gameAtlas")), backs_(loadAtlas("gameBacksAtlas")) {}
  std::int64_t sizeTextures() const override { return 0; }
  bool loadAsynkAtfTexture() const override { return false; }
  void loadAsynkAtfTexture(bool) override {}
  void initialize(int, int) override {}
  void destroy() override {}
  bool isTexture(const std::string&, bool) const override { return false; }
  display::TexturePtr getTexture(const std::string&) override { return nullptr; }
  void addTexture(const std::string&, display::TexturePtr, int, bool) override {}
  core::assets::IResourcePtr createTextureFromUrl(const std::string&, bool) override { return nullptr; }
  core::assets::IResourcePtr createTextureFromBinary(const std::string&, core::assets::Bytes) override {
    return nullptr;
  }
  void removeTexture(const std::string&, bool) override {}
  bool isTextureAtlas(const std::string&) const override { return true; }
  void addTextureAtlas(const std::string&, core::assets::TextureAtlasPtr, int, bool) override {}
  core::assets::IResourcePtr createTextureAtlasFromUrl(const std::string&, const std::string&) override {
    return nullptr;
  }
  // A name that contains gameBacksAtlas gets the backs; any other name gets the game atlas, even
  // an unknown one.
  core::assets::TextureAtlasPtr getTextureAtlas(const std::string& name) override {
    return name.find("gameBacksAtlas") != std::string::npos ? backs_ : game_;
  }
  void removeTextureAtlas(const std::string&, bool) override {}
  void clearAllTextuere() override {}
  // Searches the game atlas only. The matches are added behind what result already holds, while
  // the returned list has just the matches.
  core::assets::SharedTextureList getTextures(const std::string& prefix, core::assets::TextureList& result) override {
    auto list = std::make_shared<core::assets::TextureList>(game_->getTextures(prefix));
    result.insert(result.end(), list->begin(), list->end());
    return list;
  }
  // The game atlas is asked first, so it wins if both have the name.
  display::TexturePtr getTextureInAtlas(const std::string& name) const override {
    if (auto texture = game_->getTexture(name)) return texture;
    return backs_->getTexture(name);
  }
  void pauseCreateTextures(bool) override {}

 private:
  core::assets::TextureAtlasPtr game_, backs_;
};

// The word "stable" along the top row, the rest plain letters.
class FixedLetters : public game::IBoardGenerator {
 public:
  void init(int, int) override {}
  // The check on column keeps the index inside the six letters of the word. Elsewhere the index
  // moves by 1 per column and by 2 per row, modulo 7, so two plain neighbours never match: column
  // 3, row 2 gives 7 % 7 = 0, an x.
  std::string generateTileSymbol(int column, int row) override {
    if (row == 0 && column < 6) return std::string(1, "stable"[column]);
    return std::string(1, "xqzjvwy"[(column + 2 * row) % 7]);
  }
  void reset() override {}
};

// Puts a real board into one fixed state and then lists the quads it shows. The benchmarks only
// draw after that and move no clock, so the list keeps matching the scene.
struct Frame {
  Frame() {
    runtime = std::make_unique<platform::Runtime>(std::make_unique<platform::ManualClock>(),
                                                  std::make_unique<platform::HeadlessBackend>(682, 1024));
    scene = display::Scene::create(*runtime);
    runtime->turn();
    scene->start();
    textures = std::make_shared<AtlasTextures>();
    auto settings = std::make_shared<setting::GameSettings>(setting::GameSettings::fromXmlText(
        "<settings><BombChargerScore>100</BombChargerScore><SecondsForLevel>90</SecondsForLevel>"
        "<TileHitRadius>24</TileHitRadius><BackgroundsForLevels>1</BackgroundsForLevels></settings>"));
    // The view comes before the board, which receives it as one of its services.
    view =
        game::BoardView::create(game::BoardView::Services{textures, nullptr, pools, bus, nullptr, settings, nullptr});
    // The word list holds the word that is chosen below, so the selection spells a listed word.
    board = game::Board::create(game::Board::Services{
        std::make_shared<FixedLetters>(), std::make_shared<game::WordValidator>(std::string_view("bat\r\nstable\r\n")),
        std::make_shared<game::ScoreCalculator>(), std::make_shared<game::BaseTileMotionController>(bus), "en-US",
        std::make_shared<game::TileViewFactory>(textures, 1), nullptr, bus, settings, view});
    auto boardRoot = std::make_shared<display::Sprite>();
    boardRoot->setX(17);
    boardRoot->setY(190);
    scene->root()->addChild(boardRoot);
    view->attachToRoot(boardRoot);
    board->init(1, true);
    // Begins the selection on the first tile, first on the tile itself and then on the board.
    // Columns are 63 apart, so 31 is about the middle of a tile.
    std::dynamic_pointer_cast<game::ITileViewController>(board->getTile(0, 0))->onTapBegin();
    board->onTapStart(31, 31);
    // Drags through the other five letters one column at a time: c = 3 gives x = 3 * 63 + 31 =
    // 220, the middle of the fourth tile.
    for (int c = 1; c < 6; ++c) board->onTapMove(c * 63 + 31, 31);
    // Started before the clocks are stepped, so that the steps below carry the sweep along as
    // well.
    view->startEmptyRowAnimation(9);
    for (int i = 0; i < 20; ++i) runtime->turn();  // the frame clock moves only with real time: step it
    // Both the animation clock and the tweener are moved by hand, by the same amount, so what they
    // drive is at the same moment in each run.
    scene->animationClock().advanceTime(0.3);
    scene->tweener().advanceTime(0.3);
    board->render(1);
    // Must stay the last step: the quads are taken from the positions and alphas as they are now,
    // and a later change would not reach the plain list. The walk starts from the identity matrix
    // and full alpha.
    collect(*scene->root(), display::Matrix(), 1);
  }

  // Every image that is drawn, as the plain loop draws it.
  void collect(display::DisplayObject& object, const display::Matrix& parent, double parentAlpha) {
    // Leaves out the whole branch, since children of a hidden or fully transparent parent are not
    // seen either.
    if (!object.visible() || object.alpha() <= 0) return;
    // A child's own transformation applies first, then its parent's: with no scaling, a child at
    // (63, 0) under the board root at (17, 190) ends up at (80, 190).
    const display::Matrix matrix = parent * object.transformationMatrix();
    // Alphas multiply down the tree, so 0.5 inside 0.8 is drawn at 0.4.
    const double alpha = parentAlpha * object.alpha();
    if (auto* sprite = dynamic_cast<display::Sprite*>(&object)) {
      // Children are visited by rising index and appended in that order, so later ones are painted
      // over earlier ones in the plain loop too.
      for (std::size_t i = 0; i < sprite->numChildren(); ++i) collect(*sprite->getChildAt(i), matrix, alpha);
      return;
    }
    // Only images with a texture become quads; other leaves add nothing to the count that main
    // compares.
    auto* image = dynamic_cast<display::Image*>(&object);
    if (!image || !image->texture()) return;
    plain.push_back(bench::plainQuad(*image->texture(), matrix, alpha));
  }

  SDL_Renderer* renderer() { return runtime->backend().renderer(); }

  std::unique_ptr<platform::Runtime> runtime;
  std::shared_ptr<display::Scene> scene;
  // The bus and the pools are made by these initializers before the constructor body runs, so the
  // body can hand them to the view and the board.
  std::shared_ptr<core::eventbus::ITovEventBus> bus = std::make_shared<core::eventbus::EventBusProxy>(nullptr, nullptr);
  std::shared_ptr<core::poolmanager::IPoolManager> pools =
      std::make_shared<core::poolmanager::DefaultPoolManagerImplementation>();
  std::shared_ptr<AtlasTextures> textures;
  std::shared_ptr<game::BoardView> view;
  std::shared_ptr<game::Board> board;
  std::vector<bench::PlainQuad> plain;
};

// One board serves both benchmarks and the report in main, so the counts printed there belong to
// the frame that was timed.
Frame& frame() {
  static Frame instance;
  return instance;
}

void BM_BoardFrame(benchmark::State& state) {
  auto& f = frame();
  for (auto _ : state) {
    f.scene->draw();
    // Without the flush, SDL could leave queued work outside the measured time.
    SDL_RenderFlush(f.renderer());
  }
  state.counters["drawCalls"] = f.scene->renderSupport().lastFrameDrawCalls();
  state.counters["textureSwitches"] = f.scene->renderSupport().lastFrameTextureSwitches();
  state.counters["quads"] = f.scene->renderSupport().lastFrameQuads();
}
BENCHMARK(BM_BoardFrame)->Unit(benchmark::kMicrosecond);

void BM_BoardPlainSdlLoop(benchmark::State& state) {
  auto& f = frame();
  // Found out before the loop, so only the drawing is timed.
  const bool software = display::RenderSupport::isSoftware(f.renderer());
  for (auto _ : state) {
    bench::drawPlain(f.renderer(), f.plain, software);
    SDL_RenderFlush(f.renderer());
  }
  state.counters["quads"] = static_cast<double>(f.plain.size());
}
BENCHMARK(BM_BoardPlainSdlLoop)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  zandle::bench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  if (const auto ratio = reporter.ratio("BM_BoardFrame", "BM_BoardPlainSdlLoop")) {
    // A reference into the scene, so it is usable only until the scene is reset below.
    const auto& support = frame().scene->renderSupport();
    // The first bind of a frame counts as a switch, hence the minus 1: a frame that draws from one
    // atlas and then the other counts 2 and prints 1. The closing yes means that the layer drew as
    // many quads as collect() found visible; a quad for a hidden child would raise the layer's
    // count.
    std::printf(
        "board frame / plain loop: %.3f (target 1.3 at most); per frame: %d draw calls (target 2 at most), %d texture "
        "switches after the first bind (target 1 at most), %d quads for %zu shown pictures (no quad for a hidden "
        "child: %s)\n",
        *ratio, support.lastFrameDrawCalls(), support.lastFrameTextureSwitches() - 1, support.lastFrameQuads(),
        frame().plain.size(), support.lastFrameQuads() == static_cast<int>(frame().plain.size()) ? "yes" : "no");
  }
  // The board is taken down while the scene that shows it still exists, and the scene goes while
  // the runtime does.
  frame().board->destroy();
  frame().scene.reset();
  benchmark::Shutdown();
  return 0;
}
