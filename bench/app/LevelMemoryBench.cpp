// Peak resident memory of zandle-driver over a whole scripted level at texture set 2 (1080x1920),
// with the share of the atlases (their pixels as 32-bit colour, as they are held once decoded), and the
// same at the intro alone and at set 1 for comparison. Each run is its own process; the peak is the
// kernel's high-water mark of the child.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "DriverProcess.h"

namespace {

using namespace zandle::bench;

struct Stage {
  int width, height;
  const char* folder;
  // Stage pixels from the 682x1024 layout: the game scales by width and centres vertically.
  double scale() const { return width / 682.0; }
  double top() const { return (height - 1024 * scale()) / 2; }
};

const Stage& stageFor(int set) {
  static const Stage stages[2] = {{682, 1024, "1x"}, {1080, 1920, "2x"}};
  return stages[set - 1];
}

// The pixels of every atlas the set holds, as 32-bit colour.
std::int64_t atlasBytes(const Stage& stage) {
  std::int64_t total = 0;
  const auto folder = std::filesystem::path(ZANDLE_BENCH_ASSETS_DIR) / "assetsPlatformSpecific/textures" / stage.folder;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() != ".png") continue;
    std::ifstream in(entry.path(), std::ios::binary);
    unsigned char header[24] = {};
    in.read(reinterpret_cast<char*>(header), sizeof header);
    const auto word = [&](int at) {
      return std::int64_t(header[at]) << 24 | std::int64_t(header[at + 1]) << 16 | std::int64_t(header[at + 2]) << 8 |
             std::int64_t(header[at + 3]);
    };
    total += word(16) * word(20) * 4;
  }
  return total;
}

// Board.txt's level (seed 7): Play, Begin, four words that empty the rightmost column, then the
// countdown to its end and the level-end screen.
std::string levelScript(const Stage& stage) {
  const auto at = [&](double x, double y) {
    char text[48];
    std::snprintf(text, sizeof text, "%.1f %.1f", x * stage.scale(), stage.top() + y * stage.scale());
    return std::string(text);
  };
  const auto tile = [&](int column, int row) { return at(58.5 + 63 * column, 231.5 + 63 * row); };
  std::string script = "frames 30\ntap " + at(340, 770) + "\nwait 800\ntap " + at(340, 655) + "\nwait 800\n";
  const std::vector<std::vector<std::pair<int, int>>> words = {{{9, 2}, {9, 1}, {9, 0}},
                                                               {{9, 7}, {9, 8}, {8, 7}, {9, 6}},
                                                               {{9, 7}, {8, 7}, {8, 6}, {9, 6}, {8, 5}, {7, 4}, {7, 3}},
                                                               {{7, 9}, {8, 8}, {9, 9}, {9, 8}}};
  for (const auto& word : words) {
    script += "down " + tile(word[0].first, word[0].second) + "\n";
    for (std::size_t i = 1; i < word.size(); ++i) script += "move " + tile(word[i].first, word[i].second) + "\n";
    script += "up " + tile(word.back().first, word.back().second) + "\nwait 1500\n";
  }
  return script + "wait 95000\nframes 60\n";
}

std::map<std::string, double> peaks;

void run(benchmark::State& state, const std::string& key, bool wholeLevel) {
  const auto& stage = stageFor(static_cast<int>(state.range(0)));
  const std::string folder = freshFolder("zandle-memory");
  std::vector<std::string> arguments{
      "--size",          std::to_string(stage.width) + "x" + std::to_string(stage.height),
      "--data",          folder + "/data",
      "--log",           folder + "/log.txt",
      "--analytics-url", "http://127.0.0.1:1/",
      "--seed",          "7"};
  if (wholeLevel) {
    std::ofstream(folder + "/level.txt") << levelScript(stage);
    arguments.insert(arguments.end(), {"--script", folder + "/level.txt", "--screenshot", folder + "/end.png"});
  } else {
    arguments.insert(arguments.end(), {"--frames", "60"});
  }
  for (auto _ : state) {
    const auto result = runProcess(ZANDLE_DRIVER_PATH, arguments);
    std::ifstream log(folder + "/log.txt");
    const std::string text((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
    if (wholeLevel && text.find("newState=guiManager.fsm.state.showLevelEnd") == std::string::npos) {
      state.SkipWithError(("the level never reached its end screen; the log is kept in " + folder).c_str());
      return;
    }
    if (result.exitCode != 0) {
      state.SkipWithError(("the driver failed; its log is kept in " + folder).c_str());
      return;
    }
    state.SetIterationTime(result.wallMs / 1000);
    const double mb = result.peakResidentKb / 1024.0;
    state.counters["peak_MB"] = mb;
    state.counters["atlases_MB"] = atlasBytes(stage) / 1048576.0;
    peaks[key + std::to_string(state.range(0))] = mb;
  }
  std::filesystem::remove_all(folder);
}

void BM_PeakAtIntro(benchmark::State& state) { run(state, "intro", false); }
void BM_PeakOverLevel(benchmark::State& state) { run(state, "level", true); }
BENCHMARK(BM_PeakAtIntro)->Arg(1)->Arg(2)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_PeakOverLevel)->Arg(1)->Arg(2)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  for (int set = 1; set <= 2; ++set) {
    const double atlases = atlasBytes(stageFor(set)) / 1048576.0;
    std::printf(
        "set %d: peak %.1f MB at the intro, %.1f MB over the level%s; the atlases %.1f MB (%.0f %% of the "
        "level's peak)\n",
        set, peaks["intro" + std::to_string(set)], peaks["level" + std::to_string(set)],
        set == 2 ? " (target 150 MB at most)" : "", atlases,
        peaks["level" + std::to_string(set)] > 0 ? 100 * atlases / peaks["level" + std::to_string(set)] : 0);
  }
  benchmark::Shutdown();
  return 0;
}
