#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/gameplay/board/IWordValidator.h"
#include "tools/words/BoardLetters.h"

namespace zandle::tools::words {

// A word the board takes, with the tiles to trace in order.
struct FoundWord {
  std::string word;
  std::vector<TilePlace> path;
};

// Lists the words a player can trace on a board as the game accepts them: each next tile one of the
// eight neighbours of the last, no tile twice, and the word passed by the game's own word check (so a
// single letter repeated counts too). The word list only prunes the search by its prefixes.
class WordFinder {
 public:
  WordFinder(std::shared_ptr<const game::IWordValidator> validator, std::string_view listText);

  // The game's word check over the baked list in `assetsRoot` (assets/config/words.zip).
  static WordFinder fromAssets(const std::string& assetsRoot);
  // The text of the baked list, unpacked as the game unpacks it; throws std::runtime_error.
  static std::string readWordList(const std::string& assetsRoot);

  // Every word of `minLength` to `maxLength` letters with one path each per starting tile, in board
  // order of their first tile.
  std::vector<FoundWord> find(const BoardLetters& board, std::size_t minLength = 3, std::size_t maxLength = 8) const;

  // Whether the game would let a finger trace `path`: tiles on the board, neighbours, none twice.
  static bool isTraceable(const BoardLetters& board, const std::vector<TilePlace>& path);
  static std::string wordOf(const BoardLetters& board, const std::vector<TilePlace>& path);

 private:
  bool mayGrow(const std::string& prefix) const;
  void grow(const BoardLetters& board, std::vector<TilePlace>& path, std::string& word, std::size_t minLength,
            std::size_t maxLength, std::vector<FoundWord>& found, std::vector<std::string>& seen) const;

  std::shared_ptr<const game::IWordValidator> validator_;
  std::vector<std::string> sorted_;
};

}  // namespace zandle::tools::words
