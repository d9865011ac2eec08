// The eleven atlases of texture set 2 loaded through the texture manager and its loaders (one batch,
// the creation timer stepped at once), against reading, decoding and making the same textures and
// atlases directly, in the same run. Prints the ratio.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/assets/fileManager/FileManager.h"
#include "core/assets/resourceManager/BatchResourceLoader.h"
#include "core/assets/resourceManager/ResourceManager.h"
#include "core/assets/textureManager/TextureManager.h"
#include "display/Scene.h"
#include "display/TextureAtlas.h"
#include "platform/Clock.h"
#include "platform/HeadlessBackend.h"
#include "platform/ImageDecoder.h"
#include "platform/Runtime.h"
#include "support/RatioReporter.h"

namespace {

using namespace zandle;

// Both benchmarks walk this one list, so the two sides of the ratio cover the same files. Each
// name needs a .png and an .xml in the 2x folder.
const std::vector<std::string> ATLASES{"gameAtlas",    "fontsAtlas",   "helpAtlas",   "gameBacksAtlas",
                                       "popupsAtlas",  "gameAtlas2",   "helpAtlas2",  "helpAtlas3",
                                       "popupsAtlas2", "popupsAtlas3", "popupsAtlas4"};
std::string path(const std::string& atlas, const char* extension) {
  return "assetsPlatformSpecific/textures/2x/" + atlas + extension;
}

// The headless runtime and scene for both benchmarks, driven by a clock that moves only through
// turn().
struct World {
  World() {
    auto clock = std::make_unique<platform::ManualClock>(0);
    this->clock = clock.get();
    runtime =
        std::make_unique<platform::Runtime>(std::move(clock), std::make_unique<platform::HeadlessBackend>(682, 1024));
    runtime->setAssetsRoot(ZANDLE_BENCH_ASSETS_DIR);
    scene = display::Scene::create(*runtime);
    runtime->turn();
    scene->start();
  }
  // The clock moves first, so the runtime's turn already sees the new time.
  void turn(double ms) {
    clock->advance(ms);
    runtime->turn();
  }
  // Owned by the runtime after the move in the constructor; never delete it here.
  platform::ManualClock* clock;
  std::unique_ptr<platform::Runtime> runtime;
  std::shared_ptr<display::Scene> scene;
};

// Both benchmarks call this ahead of their loops, which keeps the construction out of the timing.
World& world() {
  static World instance;
  return instance;
}

// A missing file comes back as empty bytes, so a failure shows only in what is done with them.
std::vector<std::uint8_t> readFile(const std::string& name) {
  std::ifstream in(std::string(ZANDLE_BENCH_ASSETS_DIR) + "/" + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void BM_ThroughTextureManager(benchmark::State& state) {
  World& w = world();
  for (auto _ : state) {
    auto files = std::make_shared<core::assets::FileManager>();
    // The resource manager is given the file manager by reference, as the batch below is given the
    // resource manager, so each must outlive the one built on it.
    auto resources = std::make_shared<core::assets::ResourceManager>(*files);
    auto textures = std::make_shared<core::assets::TextureManager>(resources, files);
    files->initialize();
    resources->initialize();
    textures->initialize(25, 256);
    auto batch = std::make_shared<core::assets::BatchResourceLoader>(*resources);
    // Everything is queued before load(), so the eleven atlases go through as a single batch.
    for (const auto& atlas : ATLASES)
      batch->add(textures->createTextureAtlasFromUrl(path(atlas, ".png"), path(atlas, ".xml")));
    bool done = false;
    auto onDone = platform::makeListener([&](platform::Event&) { done = true; });
    batch->addEventListener(platform::Event::COMPLETE, onDone);
    // Failure sets the same flag as success; without this a failed batch would leave the loop
    // below turning for ever.
    batch->addEventListener(platform::Event::ERROR, onDone);
    batch->load();
    // The pacing is not what is measured: each turn moves the clock on by one interval.
    while (!done) w.turn(textures->intervalCreateTextureMS());
    // As done does not tell success from failure, finding this texture by name is the check that
    // the atlases arrived.
    if (!textures->getTextureInAtlas("logo")) state.SkipWithError("the atlases did not load");
    // Teardown runs against the order of construction, so nothing is destroyed while a later
    // object still refers to it. It is part of the measured time.
    batch->destroy();
    textures->destroy();
    resources->destroy();
    files->destroy();
  }
}
BENCHMARK(BM_ThroughTextureManager)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_Direct(benchmark::State& state) {
  // The result is ignored; the call makes sure the runtime and scene are there before textures are
  // created.
  world();
  for (auto _ : state) {
    std::vector<std::shared_ptr<display::TextureAtlas>> atlases;
    for (const auto& atlas : ATLASES) {
      auto bitmap = platform::ImageDecoder::decode(readFile(path(atlas, ".png")));
      if (!bitmap) {
        state.SkipWithError("cannot decode an atlas");
        // Ends only the inner loop, so atlases already made are still disposed of.
        break;
      }
      const auto xml = readFile(path(atlas, ".xml"));
      auto texture = display::Texture::fromBitmapData(*bitmap);
      // The texture has been made, so the pixels are dropped before the next atlas is decoded.
      bitmap.reset();
      atlases.push_back(std::make_shared<display::TextureAtlas>(texture, std::string(xml.begin(), xml.end())));
    }
    for (const auto& atlas : atlases) atlas->dispose();
  }
}
// The fixed count of 5 shows up in the name as "/iterations:5", and main's lookup depends on it.
BENCHMARK(BM_Direct)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  zandle::bench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  // The names must match the registrations above, iteration suffix included. The first is divided
  // by the second, so 1.10 would mean the manager's route takes 10 % longer than the direct one.
  if (const auto ratio = reporter.ratio("BM_ThroughTextureManager/iterations:5", "BM_Direct/iterations:5"))
    std::printf("texture manager / direct: %.3f (target 1.2 at most) for the 11 atlases of texture set 2\n", *ratio);
  // Releases the scene before main returns, ahead of the static world's own destruction.
  world().scene.reset();
  benchmark::Shutdown();
  return 0;
}
