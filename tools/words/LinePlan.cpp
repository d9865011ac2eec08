#include "tools/words/LinePlan.h"

#include <set>

namespace zandle::tools::words {
namespace {

bool emptiesAColumn(const BoardLetters& before, const FoundWord& word) {
  const BoardLetters after = before.afterWipe(word.path);
  for (int column = 0; column < before.columns(); ++column) {
    if (after.columnEmpty(column)) return true;
  }
  return false;
}

}  // namespace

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
      if (fresh.size() <= bestNew) continue;
      if (emptiesAColumn(now, word)) continue;
      best = &word;
      bestNew = fresh.size();
    }
    if (!best) break;
    for (const TilePlace& place : best->path) touched[static_cast<std::size_t>(place.column)] = true;
    steps.push_back({*best, now});
    now = now.afterWipe(best->path);
  }
  if (now.emptyTopRows() == 0) steps.clear();
  return steps;
}

std::vector<LinePlan::Step> LinePlan::more(const WordFinder& finder, const BoardLetters& board, int count,
                                           std::size_t maxLength) {
  std::vector<Step> steps;
  BoardLetters now = board;
  for (int i = 0; i < count; ++i) {
    const auto words = finder.find(now, 3, maxLength);
    const FoundWord* best = nullptr;
    for (const FoundWord& word : words) {
      if ((!best || word.word.size() > best->word.size()) && !emptiesAColumn(now, word)) best = &word;
    }
    if (!best) break;
    steps.push_back({*best, now});
    now = now.afterWipe(best->path);
  }
  return steps;
}

}  // namespace zandle::tools::words
