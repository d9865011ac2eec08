#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tools/bot/GameHarness.h"
#include "tools/words/WordFinder.h"

namespace zandle::tools::bot {

// What one level came to.
struct LevelReport {
  int played = 0;     // levels this run, from 1
  int gameLevel = 0;  // the game's own level number
  int words = 0;
  int score = 0;
  long frames = 0;
  long residentKb = 0;  // at the level's end screen
};

// Plays the game as a person would: the screens' buttons by name, and on the board the longest word
// the word finder sees, traced tile by tile with down, moves and up at the tiles' centres.
class WordBot {
 public:
  WordBot(GameHarness& game, const words::WordFinder& finder) : game_(game), finder_(finder) {}

  // Plays until `levels` levels have ended (by their countdown); calls `onLevel` at each end. An empty
  // string when all went well, else why it stopped (an error, a soft fault, a screen it cannot leave).
  std::string play(int levels, const std::function<void(const LevelReport&)>& onLevel);

 private:
  // One word on the board, or a short wait when none is seen; false when the run must stop.
  bool playWord();
  // The button that leads on from a screen: true when one was tapped.
  bool tapOnwards();

  GameHarness& game_;
  const words::WordFinder& finder_;
  int words_ = 0;
};

}  // namespace zandle::tools::bot
