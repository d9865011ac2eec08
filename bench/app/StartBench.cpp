// The start as a player sees it: zandle-driver launched on the real clock until the intro's Play
// button first takes a touch, at texture set 1 (682x1024) and set 2 (1080x1920), against a bare
// program launched in the same run (this executable with --bare) that reads and decodes the same
// atlas pictures as the game does, uploads them to the same software renderer and presents one frame.
// Each start is its own process; the store folder is made by one launch before the timed ones, so
// they start as a returning player does (the first launch is reported too).
#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "DriverProcess.h"
#include "support/RatioReporter.h"

namespace {

using namespace zandle::bench;

struct TextureSet {
  int width, height;
  int playX, playY;  // the intro's Play button
  const char* folder;
  std::vector<std::string> atlases;  // what the game loads before the intro
  double referenceSeconds;
};

const TextureSet& textureSet(int index) {
  static const TextureSet sets[2] = {
      {682,
       1024,
       340,
       770,
       "1x",
       {"gameAtlas", "fontsAtlas", "helpAtlas", "gameBacksAtlas", "popupsAtlas", "gameAtlas2"},
       0.4},
      {1080,
       1920,
       538,
       1368,
       "2x",
       {"gameAtlas", "fontsAtlas", "helpAtlas", "gameBacksAtlas", "popupsAtlas", "gameAtlas2", "helpAtlas2",
        "helpAtlas3", "popupsAtlas2", "popupsAtlas3", "popupsAtlas4"},
       0.8}};
  return sets[index - 1];
}

std::string atlasPath(const TextureSet& set, const std::string& name) {
  return std::string(ZANDLE_BENCH_ASSETS_DIR) + "/assetsPlatformSpecific/textures/" + set.folder + "/" + name + ".png";
}

std::string selfPath;
std::map<long, double> firstLaunchMs;
std::map<long, std::string> phases;

// Where the last start's time went, from the application's own log: each module's initialisation,
// each preloading step (its progress and ms, the last being the atlases), and the clock at the
// touchable frame.
std::string phasesOf(const std::string& log) {
  std::ifstream in(log);
  std::string result;
  for (std::string line; std::getline(in, line);) {
    if (auto at = line.find("Module "); at == 0 && line.find(" initialized. Time = ") != std::string::npos) {
      const auto ms = std::atoi(line.c_str() + line.find("Time = ") + 7);
      if (ms > 0) result += "  " + line.substr(7, line.find(" initialized") - 7) + " " + std::to_string(ms) + " ms\n";
    } else if (auto step = line.find("Log :  progress,"); step != std::string::npos) {
      result += "  preload step to progress " + line.substr(step + 16) + " ms\n";
    } else if (auto total = line.find("total initialization time "); total != std::string::npos) {
      result += "  preloading in all " + line.substr(total + 26) + " ms\n";
    } else if (auto touchable = line.find("touchable: "); touchable != std::string::npos) {
      result += "  " + line.substr(touchable) + "\n";
    }
  }
  return result;
}

void BM_DriverStart(benchmark::State& state) {
  const auto& set = textureSet(static_cast<int>(state.range(0)));
  const std::string folder = freshFolder("zandle-start");
  const std::string log = folder + "/log.txt";
  const std::vector<std::string> arguments{"--real-clock",
                                           "--size",
                                           std::to_string(set.width) + "x" + std::to_string(set.height),
                                           "--data",
                                           folder + "/data",
                                           "--log",
                                           log,
                                           "--analytics-url",
                                           "http://127.0.0.1:1/",
                                           "--seed",
                                           "7",
                                           "--until-touch",
                                           std::to_string(set.playX),
                                           std::to_string(set.playY)};
  const auto startOnce = [&]() -> double {
    const auto run = runProcess(ZANDLE_DRIVER_PATH, arguments);
    const double touchable = numberAfter(log, "monotonic ");
    if (run.exitCode != 0 || touchable < 0) return -1;
    return touchable - run.launchedMs;
  };
  firstLaunchMs[state.range(0)] = startOnce();  // makes the stores
  for (auto _ : state) {
    const double ms = startOnce();
    if (ms < 0) {
      state.SkipWithError("the driver failed or never logged the touchable frame");
      break;
    }
    state.SetIterationTime(ms / 1000);
  }
  phases[state.range(0)] = phasesOf(log);
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_DriverStart)->Arg(1)->Arg(2)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_BareStart(benchmark::State& state) {
  const auto& set = textureSet(static_cast<int>(state.range(0)));
  const std::string folder = freshFolder("zandle-bare");
  const std::string out = folder + "/presented.txt";
  std::vector<std::string> arguments{"--bare", std::to_string(set.width), std::to_string(set.height), out};
  for (const auto& atlas : set.atlases) arguments.push_back(atlasPath(set, atlas));
  for (auto _ : state) {
    const auto run = runProcess(selfPath, arguments);
    const double presented = numberAfter(out, "monotonic ");
    if (run.exitCode != 0 || presented < 0) {
      state.SkipWithError("the bare program failed");
      break;
    }
    state.SetIterationTime((presented - run.launchedMs) / 1000);
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_BareStart)->Arg(1)->Arg(2)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

// The bare program: decode as the game does (SDL_image, then RGBA), upload, draw each atlas once, present.
int bare(int width, int height, const std::string& out, const std::vector<std::string>& pictures) {
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* renderer = target ? SDL_CreateSoftwareRenderer(target) : nullptr;
  if (!renderer) return 1;
  std::vector<SDL_Texture*> textures;
  for (const auto& path : pictures) {
    std::ifstream in(path, std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    SDL_Surface* decoded = IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
    SDL_Surface* rgba = decoded ? SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    SDL_FreeSurface(decoded);
    if (!rgba) return 1;
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, rgba->w, rgba->h);
    if (!texture) return 1;
    SDL_UpdateTexture(texture, nullptr, rgba->pixels, rgba->pitch);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_FreeSurface(rgba);
    textures.push_back(texture);
  }
  SDL_RenderClear(renderer);
  for (auto* texture : textures) SDL_RenderCopy(renderer, texture, nullptr, nullptr);
  SDL_RenderPresent(renderer);
  std::ofstream(out) << "presented, monotonic " << std::fixed << monotonicMs() << " ms\n";
  for (auto* texture : textures) SDL_DestroyTexture(texture);
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(target);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 5 && std::string(argv[1]) == "--bare")
    return bare(std::atoi(argv[2]), std::atoi(argv[3]), argv[4], std::vector<std::string>(argv + 5, argv + argc));
  selfPath = std::filesystem::canonical("/proc/self/exe").string();
  benchmark::Initialize(&argc, argv);
  zandle::bench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  for (int index = 1; index <= 2; ++index) {
    const auto game = reporter.times.find("BM_DriverStart/" + std::to_string(index) + "/iterations:5/manual_time");
    const auto plain = reporter.times.find("BM_BareStart/" + std::to_string(index) + "/iterations:5/manual_time");
    if (game == reporter.times.end() || plain == reporter.times.end() || plain->second <= 0) continue;
    const auto& set = textureSet(index);
    std::printf(
        "set %d (%dx%d): start %.0f ms (first launch %.0f ms), bare %.0f ms, ratio %.2f (target 1.3 at most); "
        "reference %.1f s\n",
        index, set.width, set.height, game->second, firstLaunchMs[index], plain->second, game->second / plain->second,
        set.referenceSeconds);
    std::printf("%s", phases[index].c_str());
  }
  benchmark::Shutdown();
  return 0;
}
