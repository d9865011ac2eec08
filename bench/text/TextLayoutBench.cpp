// Laying out and filling a 40-character line and a 300-character paragraph in Main-big-white, against
// making the same number of images from the same regions at the same places. Prints the ratios.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/components/textfield/TovBitmapFont.h"
#include "display/Image.h"
#include "display/Scene.h"
#include "display/Sprite.h"
#include "display/TextureAtlas.h"
#include "platform/Clock.h"
#include "platform/HeadlessBackend.h"
#include "platform/ImageDecoder.h"
#include "platform/Runtime.h"
#include "support/RatioReporter.h"

namespace {

using namespace zandle;
using core::ui::components::textfield::TovBitmapFont;

// Binary mode keeps the PNG's bytes unchanged. A file that cannot be opened gives an empty string,
// not an error.
std::string readBaked(const std::string& relative) {
  std::ifstream in(std::string(ZANDLE_BENCH_ASSETS_DIR) + "/" + relative, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

const std::string LINE = "Wipe clear at least 7 lines of tiles now";  // 40 characters
// Six sentences of 57 characters make 342, the first length to reach 300; the cut then leaves
// exactly 300, possibly in the middle of a word.
std::string paragraph() {
  std::string text;
  const std::string sentence = "Join adjacent letters to wipe words and clear the lines. ";  // 57
  while (text.size() < 300) text += sentence;
  return text.substr(0, 300);
}

// Builds the chain the benchmarks need, in order: a runtime without a window, the scene on it, one
// turn, then the atlas from its picture and description, and the font from that atlas.
struct Setup {
  Setup() {
    runtime = std::make_unique<platform::Runtime>(std::make_unique<platform::ManualClock>(),
                                                  std::make_unique<platform::HeadlessBackend>(682, 1024));
    scene = display::Scene::create(*runtime);
    runtime->turn();
    const std::string png = readBaked("assetsPlatformSpecific/textures/1x/fontsAtlas.png");
    const auto bitmap = platform::ImageDecoder::decode(
        std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(png.data()), png.size()));
    if (!bitmap) throw std::runtime_error("no baked fonts atlas under " ZANDLE_BENCH_ASSETS_DIR);
    atlas = std::make_shared<display::TextureAtlas>(display::Texture::fromBitmapData(*bitmap),
                                                    readBaked("assetsPlatformSpecific/textures/1x/fontsAtlas.xml"));
    font = std::make_shared<TovBitmapFont>(atlas,
                                           readBaked("assetsPlatformSpecific/textures/1x/fonts/Main-big-white.xml"));
  }
  // Members are destroyed in reverse order, so the runtime declared first outlives the font, the
  // atlas and the scene.
  std::unique_ptr<platform::Runtime> runtime;
  std::shared_ptr<display::Scene> scene;
  std::shared_ptr<display::TextureAtlas> atlas;
  std::shared_ptr<TovBitmapFont> font;
};

// Built at the first call and shared by both benchmarks. They call it before their timed loops, so
// reading and decoding the atlas is not measured.
Setup& setup() {
  static Setup instance;
  return instance;
}

// The size the game's screens use for a body text, and boxes the texts fill.
constexpr double SIZE = 30;
struct Text {
  std::string text;
  double width, height;
};
// The index is the benchmark's argument: 0 gives the line, anything else the paragraph. Both are
// built once, when first asked for.
const Text& textFor(int which) {
  static const Text line{LINE, 682, 60};
  static const Text block{paragraph(), 600, 600};
  return which == 0 ? line : block;
}

void BM_LayoutAndFill(benchmark::State& state) {
  auto& s = setup();
  const Text& t = textFor(static_cast<int>(state.range(0)));
  std::size_t glyphs = 0;
  for (auto _ : state) {
    // A new container for each iteration, released at its end, so creating and freeing the images
    // is timed here just as in BM_ImagesOnly.
    auto container = std::make_shared<display::Sprite>();
    s.font->fillWithImage(*container, t.width, t.height, t.text, SIZE, 0xFFFFFF, "center", "center", false);
    glyphs = container->numChildren();
    benchmark::DoNotOptimize(container);
  }
  state.counters["glyphs"] = static_cast<double>(glyphs);
}
BENCHMARK(BM_LayoutAndFill)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The images the layout makes, made directly from a list worked out once.
void BM_ImagesOnly(benchmark::State& state) {
  // The layout runs once before the timed loop, and its images are reduced to texture, place and
  // scale. The loop then rebuilds the same number of images without any layout work, which makes
  // it the base of the ratio.
  auto& s = setup();
  const Text& t = textFor(static_cast<int>(state.range(0)));
  auto reference = std::make_shared<display::Sprite>();
  s.font->fillWithImage(*reference, t.width, t.height, t.text, SIZE, 0xFFFFFF, "center", "center", false);
  struct Placed {
    display::TexturePtr texture;
    double x, y, scale;
  };
  std::vector<Placed> placed;
  for (std::size_t i = 0; i < reference->numChildren(); ++i) {
    // The cast is unchecked: it relies on fillWithImage() adding nothing but images to the
    // container.
    const auto image = std::static_pointer_cast<display::Image>(reference->getChildAt(i));
    // One scale is kept and applied to both axes below, so this relies on the glyphs being scaled
    // evenly.
    placed.push_back({image->texture(), image->x(), image->y(), image->scaleX()});
  }
  for (auto _ : state) {
    auto container = std::make_shared<display::Sprite>();
    for (const auto& p : placed) {
      auto image = std::make_shared<display::Image>(p.texture);
      image->setX(p.x);
      image->setY(p.y);
      image->setScaleX(p.scale);
      image->setScaleY(p.scale);
      image->setColor(0xFFFFFF);
      container->addChild(image);
    }
    benchmark::DoNotOptimize(container);
  }
  state.counters["glyphs"] = static_cast<double>(placed.size());
}
BENCHMARK(BM_ImagesOnly)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

// Written out in place of BENCHMARK_MAIN because the ratios need a reporter that remembers the
// times.
int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  zandle::bench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  // The library names a run by its function and argument, as in BM_LayoutAndFill/0. If a filter
  // left out either run there is no ratio, and the line is not printed. 30 us against 20 us prints
  // 1.50.
  for (const auto& [arg, name] : {std::pair{"0", "40-character line"}, std::pair{"1", "300-character paragraph"}}) {
    if (const auto ratio = reporter.ratio(std::string("BM_LayoutAndFill/") + arg, std::string("BM_ImagesOnly/") + arg))
      std::printf("%s: layout and fill / images only: %.2f (target 2 at most)\n", name, *ratio);
  }
  // The static Setup lives until the program exits; the scene is let go here, while main is still
  // running.
  setup().scene.reset();
  benchmark::Shutdown();
  return 0;
}
