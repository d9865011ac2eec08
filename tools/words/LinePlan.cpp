/*
 * Builds the plan round by round: search the current board, choose one word, mark its columns in
 * `touched`, then wipe its tiles and search again. Each step's path is therefore in the
 * coordinates of its own `before` board.
 */
#include "tools/words/LinePlan.h"

#include <set>

namespace zandle::tools::words {

std::vector<LinePlan::Step> LinePlan::make(const WordFinder& finder, const BoardLetters& board, std::size_t maxLength) {
  std::vector<Step> steps;
  std::vector<bool> touched(static_cast<std::size_t>(board.columns()), false);
  BoardLetters now = board;
  while (now.emptyTopRows() == 0) {
    const FoundWord* best = nullptr;
    std::size_t bestNew = 0;
    const auto words = finder.find(now, 3, maxLength);
    for (const FoundWord& word : words) {
      std::set<int> fresh;
      for (const TilePlace& place : word.path) {
        if (!touched[static_cast<std::size_t>(place.column)]) fresh.insert(place.column);
      }
      // Starting from 0, this drops words that reach no new column, so each round marks at least
      // one and the loop ends. Ties keep the earlier word.
      if (fresh.size() <= bestNew) continue;
      const BoardLetters after = now.afterWipe(word.path);
      bool emptiesColumn = false;
      for (int column = 0; column < now.columns() && !emptiesColumn; ++column)
        emptiesColumn = after.columnEmpty(column);
      if (emptiesColumn) continue;
      best = &word;
      bestNew = fresh.size();
    }
    if (!best) break;
    for (const TilePlace& place : best->path) touched[static_cast<std::size_t>(place.column)] = true;
    steps.push_back({*best, now});
    now = now.afterWipe(best->path);
  }
  // A stuck plan is dropped whole.
  if (now.emptyTopRows() == 0) steps.clear();
  return steps;
}

}  // namespace zandle::tools::words
