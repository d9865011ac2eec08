// zandle-words: a dealt board and words to play on it, for writing driver scripts. See tools/driver/README.md.
#include <cstdlib>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "tools/words/BoardLetters.h"
#include "tools/words/LinePlan.h"
#include "tools/words/WordFinder.h"

namespace {

using namespace zandle::tools::words;

constexpr const char* USAGE =
    "usage: zandle-words --seed N [--deal K] [--assets DIR] [--list]\n"
    "  prints the K-th board (from 1) dealt under the driver's --seed N, then words that empty its top row,\n"
    "  each as driver script lines at 682x1024; --list prints every word found on the board instead.\n";

// A tile's centre on the 682x1024 stage.
double stageX(int column) { return 58.5 + 63.0 * column; }
// Tiles are 63 apart both ways, so column 2, row 1 is centred at 184.5, 294.5.
double stageY(int row) { return 231.5 + 63.0 * row; }

// `to_string` writes six decimals, so 58.500000 is trimmed to 58.5. The decimal point stops the
// trimming before it can eat zeros of the whole part, and is then dropped if nothing follows it.
std::string point(const TilePlace& place) {
  auto number = [](double v) {
    std::string text = std::to_string(v);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text;
  };
  return number(stageX(place.column)) + " " + number(stageY(place.row));
}

std::string places(const FoundWord& word) {
  std::string out;
  for (const TilePlace& place : word.path)
    out += "(" + std::to_string(place.column) + "," + std::to_string(place.row) + ") ";
  if (!out.empty()) out.pop_back();
  return out;
}

// One drag: press on the first tile, move through the rest, release on the last. The path must not
// be empty, as `back()` is read for the release.
void printScript(const FoundWord& word) {
  std::cout << "# " << word.word << "\n";
  for (std::size_t i = 0; i < word.path.size(); ++i)
    std::cout << (i == 0 ? "down " : "move ") << point(word.path[i]) << "\n";
  std::cout << "up " << point(word.path.back()) << "\nwait 1500\n";
}

}  // namespace

int main(int argc, char** argv) {
  // Defaults to `data` beside the program: "bin/zandle-words" gives "bin/data". Without a slash,
  // `npos + 1` wraps to 0, leaving plain "data" in the working directory.
  std::string assets = std::string(argv[0]).substr(0, std::string(argv[0]).find_last_of('/') + 1) + "data";
  // Stays negative when no seed is given, which the check after the loop turns into the usage
  // text.
  long long seed = -1;
  int deal = 1;
  bool list = false;
  const std::vector<std::string> args(argv + 1, argv + argc);
  for (std::size_t i = 0; i < args.size(); ++i) {
    // An option left without its value matches no branch below and ends in the usage text.
    const bool hasValue = i + 1 < args.size();
    if (args[i] == "--seed" && hasValue) {
      seed = std::atoll(args[++i].c_str());
    } else if (args[i] == "--deal" && hasValue) {
      deal = std::atoi(args[++i].c_str());
    } else if (args[i] == "--assets" && hasValue) {
      assets = args[++i];
    } else if (args[i] == "--list") {
      list = true;
    } else {
      std::cerr << USAGE;
      return 2;
    }
  }
  if (seed < 0 || deal < 1) {
    std::cerr << USAGE;
    return 2;
  }
  try {
    const WordFinder finder = WordFinder::fromAssets(assets);
    const BoardLetters board = BoardLetters::dealt(static_cast<std::uint64_t>(seed), deal);
    std::cout << "# seed " << seed << ", deal " << deal << ": (column, row) from the top left\n" << board.text();
    if (list) {
      // Uses the default limit of 8 letters, while the plan stops at 7, so the list can show words
      // a plan would not use.
      for (const FoundWord& word : finder.find(board)) std::cout << word.word << " " << places(word) << "\n";
      return 0;
    }
    const auto plan = LinePlan::make(finder, board);
    if (plan.empty()) {
      std::cout << "# no words found that empty the top row\n";
      return 1;
    }
    for (const auto& step : plan) std::cout << "# " << step.word.word << ": " << places(step.word) << "\n";
    // Order matters here: each later path counts on the tiles of the earlier words being gone.
    for (const auto& step : plan) printScript(step.word);
  } catch (const std::exception& error) {
    // Failures such as an unreadable word list exit with 1, as a missing plan does; 2 is kept for
    // bad arguments.
    std::cerr << "zandle-words: " << error.what() << "\n";
    return 1;
  }
  return 0;
}
