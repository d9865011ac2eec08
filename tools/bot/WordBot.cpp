/*
 * Plays levels by polling the harness for the GUI state: on the board it finds and traces a word,
 * elsewhere it taps a known button. Each pass of the loop in play() takes one such step, and the
 * step runs the frames that let the state change. A step that returns false ends the run, and a
 * level is counted when the state changes to the level end.
 */
#include "tools/bot/WordBot.h"

#include "game/gameplay/board/IBoard.h"
#include "tools/words/BoardLetters.h"

namespace zandle::tools::bot {
namespace {

constexpr const char* GAMEPLAY = "GameplayStart";
constexpr const char* LEVEL_END = "showLevelEnd";
// What leads on from each screen but the board: the level end, the goals, the intro, the
// achievements and help, the resume prompt (yes), the pause menu.
const char* const ONWARDS[] = {"buttonContinue", "buttonBegin", "buttonPlay", "buttonClose", "buttonYes"};
// Animations and transitions settle within this after a word or a tap.
constexpr double SETTLE_MS = 900;
// A screen the bot cannot leave for this long means it is stuck.
constexpr double STUCK_MS = 20000;

}  // namespace

bool WordBot::tapOnwards() {
  // The list order is the priority: the first name with a reachable button is tapped, and no other
  // in the same call.
  for (const char* name : ONWARDS) {
    double x = 0, y = 0;
    if (game_.buttonCentre(name, x, y)) {
      game_.writeLine(std::string("bot: tap ") + name + " on " + game_.guiState());
      return game_.tap(x, y) && game_.framesFor(SETTLE_MS);
    }
  }
  // With no button yet, frames keep running so that a transition can finish; play() measures how
  // long this goes on.
  return game_.framesFor(250);
}

bool WordBot::playWord() {
  const auto board = game_.board();
  if (!board) return game_.framesFor(250);
  const auto letters = words::BoardLetters::of(*board);
  const auto found = finder_.find(letters, 3, 7);
  const words::FoundWord* best = nullptr;
  // A word must be strictly longer to replace the best, so ties keep the first: of paths 4, 5 and
  // 5 long, the second is traced.
  for (const auto& word : found)
    if (!best || word.path.size() > best->path.size()) best = &word;
  if (!best) return game_.framesFor(1000);
  std::vector<std::pair<double, double>> points;
  for (const auto& place : best->path) {
    double x = 0, y = 0;
    // The points are collected before the first touch, so a tile without a view drops the word
    // with no finger left down.
    if (!game_.tileCentre(place.column, place.row, x, y)) return game_.framesFor(250);
    points.emplace_back(x, y);
  }
  game_.writeLine("bot: trace \"" + best->word + "\"");
  bool running = game_.down(points.front().first, points.front().second);
  // Starts at 1 because down() has already touched point 0.
  for (std::size_t i = 1; running && i < points.size(); ++i) running = game_.move(points[i].first, points[i].second);
  running = running && game_.up(points.back().first, points.back().second);
  // Counts words traced, whether or not the game accepted them.
  ++words_;
  return running && game_.framesFor(SETTLE_MS);
}

std::string WordBot::play(int levels, const std::function<void(const LevelReport&)>& onLevel) {
  int ended = 0;
  long framesAtStart = game_.frames();
  std::string lastState;
  double stateSince = game_.now();
  while (ended < levels) {
    const std::string state = game_.guiState();
    // Acting on changes alone counts an end screen once, however many passes it stays up.
    if (state != lastState) {
      if (state == LEVEL_END) {
        const auto board = game_.board();
        LevelReport report{++ended,
                           board ? board->levelNumber() : 0,
                           words_,
                           board ? board->gameScore() : 0,
                           game_.frames() - framesAtStart,
                           GameHarness::residentKb()};
        onLevel(report);
        words_ = 0;
        // The next level's frames are counted from here, so they include the screens between the
        // two levels.
        framesAtStart = game_.frames();
        // Leaves before tapping on, so the run finishes on the last level's end screen.
        if (ended >= levels) break;
      }
      lastState = state;
      stateSince = game_.now();
    }
    const bool running = state == GAMEPLAY ? playWord() : tapOnwards();
    if (!running) return game_.failure().empty() ? "the application quit" : game_.failure();
    // The board is exempt, since a level may stay in that one state for longer than the limit.
    if (state != GAMEPLAY && game_.now() - stateSince > STUCK_MS)
      return "stuck on " + (state.empty() ? std::string("the start") : state) + " with no button to go on";
  }
  return game_.failure();
}

}  // namespace zandle::tools::bot
