// zandle-bot: plays the game headless, level after level, by tracing words it finds on the board.
// See tools/bot/README.md.
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "platform/Runtime.h"
#include "tools/bot/GameHarness.h"
#include "tools/bot/WordBot.h"
#include "tools/words/WordFinder.h"

namespace {

constexpr const char* USAGE =
    "usage: zandle-bot [--seeds N[,N...]] [--levels N] [--assets DIR] [--data DIR] [--log PATH]\n"
    "                  [--max-growth-mb MB] [--frame-ms MS] [--size WxH]\n"
    "exit codes: 0 every level ended well; 1 an error or soft fault; 2 bad options; 3 stuck on a screen;\n"
    "5 the resident memory grew by more than --max-growth-mb from the first level's end to the last's\n";

// Reads a whole non-negative decimal number, with -1 for any failure: "12" gives 12, while "",
// "12a", "-5" and "2147483648" give -1. The upper bound lets callers cast the result to int
// without loss.
long number(const std::string& text) {
  long value = -1;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value < 0 || value > 2147483647) return -1;
  return value;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace zandle::tools;
  std::vector<long> seeds{7};
  // A growth limit of -1 means no limit, since 0 is a valid limit.
  long levels = 3, maxGrowthMb = -1;
  bot::GameHarness::Options options;
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& option = arguments[i];
    // Each option takes a value, so a lone last argument is an error whatever it is.
    if (i + 1 >= arguments.size()) {
      std::cerr << "zandle-bot: " << option << " needs a value\n" << USAGE;
      return 2;
    }
    const std::string& value = arguments[++i];
    // Some conditions below store as they test: --levels and --max-growth-mb assign inside the
    // condition and have empty bodies. A value out of range falls through to the "bad option"
    // branch.
    if (option == "--seeds") {
      seeds.clear();
      // The bound is <= so that an empty last item is still parsed and rejected: for "1," from
      // becomes 2, equal to the size, and number("") gives -1. For "1,2" it goes 0, 2, 4 and the
      // loop ends.
      for (std::size_t from = 0; from <= value.size();) {
        const auto comma = std::min(value.find(',', from), value.size());
        seeds.push_back(number(value.substr(from, comma - from)));
        if (seeds.back() < 0) {
          std::cerr << "zandle-bot: bad seed list \"" << value << "\"\n" << USAGE;
          return 2;
        }
        from = comma + 1;
      }
    } else if (option == "--levels" && (levels = number(value)) > 0) {
    } else if (option == "--max-growth-mb" && (maxGrowthMb = number(value)) >= 0) {
    } else if (option == "--frame-ms" && number(value) > 0 && number(value) <= 100) {
      options.frameMs = static_cast<double>(number(value));
    } else if (option == "--size" && value.find('x') != std::string::npos &&
               number(value.substr(0, value.find('x'))) > 0 && number(value.substr(value.find('x') + 1)) > 0) {
      // Split at the first x: "682x1024" gives 682 and 1024, while "682x1024x2" was already
      // refused because its second part is not a plain number.
      options.width = static_cast<int>(number(value.substr(0, value.find('x'))));
      options.height = static_cast<int>(number(value.substr(value.find('x') + 1)));
    } else if (option == "--assets") {
      options.assets = value;
    } else if (option == "--data") {
      options.data = value;
    } else if (option == "--log") {
      options.log = value;
    } else {
      std::cerr << "zandle-bot: bad option " << option << " " << value << "\n" << USAGE;
      return 2;
    }
  }
  // One log for every seed's run, each run appending.
  if (options.log) std::ofstream(*options.log, std::ios::trunc);
  // A folder chosen here is deleted at the end; one given with --data stays, although the
  // subfolders of the seeds played are cleared before their runs.
  const bool ownData = !options.data;
  if (ownData) {
    // The process id keeps bots running side by side out of each other's data. The folder is
    // cleared next, as an earlier process may have had the same id.
    options.data = (std::filesystem::temp_directory_path() / ("zandle-bot-" + std::to_string(getpid()))).string();
    std::filesystem::remove_all(*options.data);
  }
  const std::string assets = options.assets ? *options.assets : zandle::platform::executableFolder() + "data";
  // Loaded once and shared by the runs; each WordBot holds a reference to it, so it must outlive
  // the loop.
  const auto finder = words::WordFinder::fromAssets(assets);
  std::string failure;
  long firstKb = -1, lastKb = -1;
  double growthMb = 0;  // the most any one run grew from its first level's end to its last's
  int played = 0;
  const std::string dataRoot = *options.data;
  for (const long seed : seeds) {
    // Each run has its own baseline, so memory still held from earlier seeds does not count as
    // growth of this one.
    long runFirstKb = -1;
    // Each seed starts afresh, as `--seeds N` alone replays it.
    auto runOptions = options;
    runOptions.seed = static_cast<std::uint64_t>(seed);
    runOptions.data = dataRoot + "/seed-" + std::to_string(seed);
    // Data left from an earlier run would change how this one starts, so it goes before the
    // harness boots.
    std::filesystem::remove_all(*runOptions.data);
    // Lives for one pass of the loop: the previous harness is fully torn down, its diagnostics
    // sink included, before the next one installs its own.
    bot::GameHarness game(runOptions);
    bot::WordBot player(game, finder);
    failure = player.play(static_cast<int>(levels), [&](const bot::LevelReport& level) {
      ++played;
      if (firstKb < 0) firstKb = level.residentKb;
      if (runFirstKb < 0) runFirstKb = level.residentKb;
      lastKb = level.residentKb;
      // From 204800 kB at the first level's end to 215040 kB at a later one is 10240 / 1024 = 10
      // MB. The first level itself gives 0, and a later drop does not lower the maximum.
      growthMb = std::max(growthMb, (level.residentKb - runFirstKb) / 1024.0);
      char line[200];
      std::snprintf(line, sizeof line,
                    "seed %ld level %d (game level %d): %d words, score %d, %ld frames, resident %.1f MB", seed,
                    level.played, level.gameLevel, level.words, level.score, level.frames, level.residentKb / 1024.0);
      std::printf("%s\n", line);
      // Shows progress at once even when the output is a pipe or a file, which stdio would
      // otherwise buffer.
      std::fflush(stdout);
      game.writeLine(std::string("bot: ") + line);
    });
    // The first seed that fails ends the whole run; the seeds after it are not played.
    if (!failure.empty()) {
      std::printf("seed %ld failed: %s (replay with --seeds %ld)\n", seed, failure.c_str(), seed);
      break;
    }
  }
  if (ownData) std::filesystem::remove_all(*options.data);
  std::printf(
      "%d levels; resident at the first level's end %.1f MB, at the last's %.1f MB; the most a run grew from its "
      "first level's end: %.1f MB\n",
      played, firstKb / 1024.0, lastKb / 1024.0, growthMb);
  // The exit code depends on the wording in WordBot::play: a message that begins with "stuck"
  // gives 3, anything else 1. A failure takes precedence over the memory check.
  if (!failure.empty()) return failure.rfind("stuck", 0) == 0 ? 3 : 1;
  // Growth equal to the limit still passes; a limit of 0 fails on any growth.
  if (maxGrowthMb >= 0 && growthMb > static_cast<double>(maxGrowthMb)) return 5;
  return 0;
}
