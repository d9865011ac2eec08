// A game-like frame (100 tile pictures, 100 glyphs, 30 other pictures from three atlases) drawn
// through the display layer, against the same quads drawn by a plain loop of SDL calls on the same
// renderer. Prints the ratio and the layer's draw calls and texture switches per frame.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "display/Image.h"
#include "display/RenderSupport.h"
#include "display/Scene.h"
#include "display/Sprite.h"
#include "display/Texture.h"
#include "platform/Clock.h"
#include "platform/HeadlessBackend.h"
#include "platform/Runtime.h"
#include "support/PlainQuads.h"
#include "support/RatioReporter.h"

namespace {

using namespace zandle;

// An opaque RGBA picture whose colours wrap at 256: with seed 1, pixel 40 gets red 40 * 7 + 1 =
// 281, stored as 25. The seed makes the three atlases differ.
platform::Bitmap pattern(int width, int height, unsigned seed) {
  platform::Bitmap bitmap{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4)};
  for (int i = 0; i < width * height; ++i) {
    bitmap.pixels[i * 4 + 0] = static_cast<std::uint8_t>(i * 7 + seed);
    bitmap.pixels[i * 4 + 1] = static_cast<std::uint8_t>(i * 13 + seed * 3);
    bitmap.pixels[i * 4 + 2] = static_cast<std::uint8_t>(i * 5 + seed * 7);
    bitmap.pixels[i * 4 + 3] = 255;
  }
  return bitmap;
}

// The scene and the plain quad list are built side by side, once, and both benchmarks share them.
// A picture put into the scene without add() would be missing from the plain loop and spoil the
// ratio.
struct Frame {
  Frame() {
    auto clock = std::make_unique<platform::ManualClock>();
    runtime =
        std::make_unique<platform::Runtime>(std::move(clock), std::make_unique<platform::HeadlessBackend>(682, 1024));
    scene = display::Scene::create(*runtime);
    runtime->turn();
    scene->start();

    tiles = display::Texture::fromBitmapData(pattern(512, 512, 1));
    fonts = display::Texture::fromBitmapData(pattern(256, 256, 2));
    popups = display::Texture::fromBitmapData(pattern(512, 512, 3));
    auto board = std::make_shared<display::Sprite>();
    // The layer's place must be set before add() is called on it, because add() reads it to work
    // out the plain quad.
    board->setX(17);
    board->setY(190);
    auto text = std::make_shared<display::Sprite>();
    auto pictures = std::make_shared<display::Sprite>();
    // Tile 57 takes the region at (63, 441) and is placed at (441, 315). The second % 8 sends
    // tiles from 64 on back to the first atlas row, so the regions stay inside 512 pixels.
    for (int i = 0; i < 100; ++i)
      add(*board, tiles, {double(i % 8) * 63, double(i / 8 % 8) * 63, 63, 63}, (i % 10) * 63.0, (i / 10) * 63.0, 1);
    for (int i = 0; i < 100; ++i)
      add(*text, fonts, {double(i % 12) * 20, double(i / 12) * 30, 20, 30}, 10 + (i % 30) * 22.0, 20 + (i / 30) * 34.0,
          1);
    // Rows are 30 apart but the pictures are 60 high, so they overlap, and alpha 0.9 makes them
    // blend.
    for (int i = 0; i < 30; ++i)
      add(*pictures, popups, {double(i % 5) * 100, double(i / 5) * 60, 100, 60}, (i % 6) * 110.0, 840 + (i / 6) * 30.0,
          0.9);
    // The layers go in by the order in which their quads were recorded, so both loops paint in the
    // same order, one atlas after another.
    scene->root()->addChild(board);
    scene->root()->addChild(text);
    scene->root()->addChild(pictures);
  }

  void add(display::Sprite& layer, const display::TexturePtr& atlas, display::Rectangle region, double x, double y,
           double alpha) {
    auto image = std::make_shared<display::Image>(display::Texture::fromTexture(atlas, region));
    image->setX(x);
    image->setY(y);
    image->setAlpha(alpha);
    layer.addChild(image);
    // The same quad in output pixels for the plain loop.
    plain.push_back(
        bench::plainQuad(*image->texture(), display::Matrix::of(x + layer.x(), y + layer.y(), 1, 1, 0), alpha));
  }

  SDL_Renderer* renderer() { return runtime->backend().renderer(); }

  // Declared first and so destroyed last: the scene and the textures go before the runtime they
  // were made with.
  std::unique_ptr<platform::Runtime> runtime;
  std::shared_ptr<display::Scene> scene;
  display::TexturePtr tiles, fonts, popups;
  std::vector<bench::PlainQuad> plain;
};

// Built on the first call. The benchmarks call it before their loops, so the setup is not timed.
Frame& frame() {
  static Frame instance;
  return instance;
}

void BM_LayerFrame(benchmark::State& state) {
  auto& f = frame();
  for (auto _ : state) {
    f.scene->draw();
    // SDL may only queue the drawing commands; the flush makes the timed part include carrying
    // them out.
    SDL_RenderFlush(f.renderer());
  }
  state.counters["drawCalls"] = f.scene->renderSupport().lastFrameDrawCalls();
  state.counters["textureSwitches"] = f.scene->renderSupport().lastFrameTextureSwitches();
}
BENCHMARK(BM_LayerFrame)->Unit(benchmark::kMicrosecond);

void BM_PlainSdlLoop(benchmark::State& state) {
  auto& f = frame();
  // Asked once, outside the loop, so the question costs the plain loop nothing.
  const bool software = display::RenderSupport::isSoftware(f.renderer());
  for (auto _ : state) {
    bench::drawPlain(f.renderer(), f.plain, software);
    SDL_RenderFlush(f.renderer());
  }
  // One call is counted per quad: 100 + 100 + 30 = 230.
  state.counters["drawCalls"] = static_cast<double>(f.plain.size());
}
BENCHMARK(BM_PlainSdlLoop)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  zandle::bench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  // The line is printed only if the reporter has a ratio for the two names, which must match the
  // benchmark functions.
  if (const auto ratio = reporter.ratio("BM_LayerFrame", "BM_PlainSdlLoop")) {
    std::printf(
        "layer / plain loop: %.3f (target 1.3 at most); per frame: %d draw calls, %d texture switches, 3 atlases\n",
        *ratio, frame().scene->renderSupport().lastFrameDrawCalls(),
        frame().scene->renderSupport().lastFrameTextureSwitches());
  }
  // The frame itself lives until the program exits, so the scene is released here, while its
  // runtime still exists. No drawing may follow.
  frame().scene.reset();
  benchmark::Shutdown();
  return 0;
}
