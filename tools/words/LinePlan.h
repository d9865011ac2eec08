#pragma once

#include <vector>

#include "tools/words/WordFinder.h"

namespace zandle::tools::words {

// A few words that, played in order, empty the board's top row: each takes a tile from columns that
// have lost none yet, and none empties a column. Greedy: the word reaching the most such columns first.
class LinePlan {
 public:
  struct Step {
    FoundWord word;
    BoardLetters before;
  };

  static std::vector<Step> make(const WordFinder& finder, const BoardLetters& board, std::size_t maxLength = 7);
};

}  // namespace zandle::tools::words
