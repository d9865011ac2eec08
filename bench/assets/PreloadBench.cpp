// Preloading the texture-set-2 tree through the real managers and the game's preload manager and
// steps (a manual clock whose timers are stepped at once), against reading and decoding the same atlas
// pictures and making their textures directly, in the same run. Prints the ratio.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/LoadTextureAction.h"
#include "app/ZandlePreloaderManager.h"
#include "core/ApplicationContext.h"
#include "core/app/preloader/SoundManagerInitializationAction.h"
#include "core/assets/AssetsModule.h"
#include "core/assets/textureManager/ITextureManager.h"
#include "display/Scene.h"
#include "display/TextureAtlas.h"
#include "platform/Clock.h"
#include "platform/Diagnostics.h"
#include "platform/HeadlessBackend.h"
#include "platform/ImageDecoder.h"
#include "platform/Runtime.h"
#include "setting/TextureSet.h"
#include "support/RatioReporter.h"

namespace {

using namespace zandle;

// Fixed answers that pin the context to texture set 2, whatever the stage: sub-folder index 2 and
// one scale for both axes. The reverse scales must stay the inverse of the scales, so change them
// together.
class Resolver : public core::app::IScreenResolutionResolver {
 public:
  explicit Resolver(std::shared_ptr<platform::NativeStage> stage) : stage_(std::move(stage)) {}
  void setStage(std::shared_ptr<platform::NativeStage> stage) override { stage_ = std::move(stage); }
  std::shared_ptr<platform::NativeStage> getStage() const override { return stage_; }
  int getAssetsSubFolderIndexForTextures() const override { return 2; }
  double getTextureScaleX() const override { return 0.7918; }
  double getTextureScaleY() const override { return 0.7918; }
  double getTextureReverseScaleX() const override { return 1 / 0.7918; }
  double getTextureReverseScaleY() const override { return 1 / 0.7918; }
  double getHorizontalMarginSize() const override { return 0; }
  double getVerticalMarginSize() const override { return 0; }
  int getBaseGameViewWidth() const override { return 682; }
  int getBaseGameViewHeight() const override { return 1024; }

 private:
  std::shared_ptr<platform::NativeStage> stage_;
};

// Serves the resolver under its qualified name and null for every other name. Realizations added
// later are dropped, so the resolver is the one service this provider ever hands out.
class Provider : public core::IRealizationProvider {
 public:
  explicit Provider(std::shared_ptr<core::IService> resolver) : resolver_(std::move(resolver)) {}
  void init(core::IApplicationContext*) override {}
  std::shared_ptr<core::IService> getRealizationByName(const std::string& name) override {
    return name == core::app::IScreenResolutionResolver::QUALIFIED_NAME ? resolver_ : nullptr;
  }
  void addRealizationByName(const std::string&, std::shared_ptr<core::IService>) override {}
  void clear() override {}

 private:
  std::shared_ptr<core::IService> resolver_;
};

// One headless runtime and scene shared by both benchmarks. Each asks for it before its timed
// loop, so the set-up counts in neither result.
struct World {
  World() {
    platform::Diagnostics::setSink([](std::string_view) {});
    setting::TextureSet::setIndex(2);
    auto clock = std::make_unique<platform::ManualClock>(0);
    // The raw pointer is taken before the move, since afterwards the local unique_ptr is empty.
    this->clock = clock.get();
    runtime =
        std::make_unique<platform::Runtime>(std::move(clock), std::make_unique<platform::HeadlessBackend>(1080, 1920));
    runtime->setAssetsRoot(ZANDLE_BENCH_ASSETS_DIR);
    scene = display::Scene::create(*runtime);
    runtime->turn();
    scene->start();
  }
  // Borrowed: the runtime owns the clock, so this is valid only while the runtime lives.
  platform::ManualClock* clock;
  std::unique_ptr<platform::Runtime> runtime;
  // Declared after the runtime, so by member order it is released before the runtime.
  std::shared_ptr<display::Scene> scene;
};

// Built by the first call and kept until the process exits.
World& world() {
  static World instance;
  return instance;
}

// A file that cannot be opened gives an empty vector, not an error.
std::vector<std::uint8_t> readFile(const std::string& name) {
  std::ifstream in(std::string(ZANDLE_BENCH_ASSETS_DIR) + "/" + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void BM_Preloading(benchmark::State& state) {
  World& w = world();
  for (auto _ : state) {
    // Context, module and managers are new in each iteration, so their creation and teardown are
    // part of the measured time.
    auto context = std::make_shared<core::ApplicationContext>();
    context->setRealizationProvider(std::make_shared<Provider>(std::make_shared<Resolver>(w.runtime->stage())));
    context->addModule(std::make_shared<core::assets::AssetsModule>());
    context->initialize(std::make_shared<core::ParameterDictionary>());
    auto manager = app::ZandlePreloaderManager::create(
        context.get(), {std::make_shared<core::app::preloader::SoundManagerInitializationAction>(),
                        std::make_shared<app::LoadTextureAction>()});
    bool done = false;
    // The listener writes to a local of this iteration, so it must not fire after the iteration
    // ends.
    auto onDone = platform::makeListener([&](platform::Event&) { done = true; });
    manager->addEventListener(platform::Event::COMPLETE, onDone);
    manager->initialize();
    // The pacing is not what is measured: each turn moves the clock on to the next creation.
    for (int turn = 0; !done && turn < 1000; ++turn) {
      // The cap of 1000 turns comes to 25,000 ms on the manual clock, so a preload that never
      // completes ends in the error below instead of looping for ever.
      w.clock->advance(25);
      w.runtime->turn();
    }
    // Marks the run as failed but does not leave the loop body, so the teardown below still
    // happens.
    if (!done) state.SkipWithError("preloading did not complete");
    // The manager was created with a raw pointer to the context, so it goes first and the context
    // last. The view is destroyed separately and is still fetched from the manager after its
    // destroy().
    manager->destroy();
    manager->getView()->destroy();
    context->destroy();
  }
}
// The iteration count becomes part of the reported name, "BM_Preloading/iterations:5", which main
// looks up; change both together.
BENCHMARK(BM_Preloading)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_DecodeAtlasesDirectly(benchmark::State& state) {
  // Called for its effect alone: the runtime and scene exist before a texture is made, even when
  // this benchmark runs by itself.
  world();
  const auto names = app::LoadTextureAction::atlasNames(2);
  for (auto _ : state) {
    std::vector<std::shared_ptr<display::TextureAtlas>> atlases;
    for (const auto& name : names) {
      const std::string base = "assetsPlatformSpecific/textures/2x/" + name;
      auto bitmap = platform::ImageDecoder::decode(readFile(base + ".png"));
      if (!bitmap) {
        state.SkipWithError("cannot decode an atlas");
        // Leaves only the loop over names; the atlases made so far are still disposed of below.
        break;
      }
      const auto xml = readFile(base + ".xml");
      auto texture = display::Texture::fromBitmapData(*bitmap);
      // Frees the decoded pixels before the next picture is read, so this loop holds one decoded
      // bitmap at a time.
      bitmap.reset();
      atlases.push_back(std::make_shared<display::TextureAtlas>(texture, std::string(xml.begin(), xml.end())));
    }
    // Disposal is timed here too, as the teardown is in BM_Preloading.
    for (const auto& atlas : atlases) atlas->dispose();
  }
}
BENCHMARK(BM_DecodeAtlasesDirectly)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  zandle::bench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  // Prints nothing when the reporter has no ratio to give.
  if (const auto ratio = reporter.ratio("BM_Preloading/iterations:5", "BM_DecodeAtlasesDirectly/iterations:5"))
    std::printf("preloading / decoding the atlases directly: %.3f (target 1.3 at most) at texture set 2\n", *ratio);
  // The world is a static that outlives main, so the scene is released here while the rest is
  // still up. If neither benchmark ran, this call builds the world and silences the diagnostics,
  // which is why the sink is reset after it.
  world().scene.reset();
  platform::Diagnostics::resetSink();
  benchmark::Shutdown();
  return 0;
}
