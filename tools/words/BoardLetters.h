#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/gameplay/board/IBoard.h"

namespace zandle::tools::words {

// A tile's place on the board: column from the left, row from the top.
struct TilePlace {
  int column = 0;
  int row = 0;
  bool operator==(const TilePlace&) const = default;
};

// The letters of a board as the game holds them: `at(column, row)`, "" where no tile stands.
class BoardLetters {
 public:
  BoardLetters(int columns, int rows);

  // The `deal`-th board (from 1) that the game deals under the driver's `--seed`: the game's own
  // generator on a source of its own with that seed, drawing in the board's order.
  static BoardLetters dealt(std::uint64_t seed, int deal);
  // The letters of the game's board model as they stand now (wiped tiles left out).
  static BoardLetters of(const game::IBoard& board);

  int columns() const { return columns_; }
  int rows() const { return rows_; }
  const std::string& at(int column, int row) const;
  void set(int column, int row, std::string letter);
  bool has(int column, int row) const;

  // The board after the tiles of `path` are wiped and those above them have fallen, as in the game.
  // Only for words that leave every column with a tile: a column emptied would also slide the others.
  BoardLetters afterWipe(const std::vector<TilePlace>& path) const;
  bool columnEmpty(int column) const;
  int emptyTopRows() const;

  // The board as text: one line a row, '.' for no tile.
  std::string text() const;

 private:
  int columns_;
  int rows_;
  std::vector<std::string> cells_;
};

}  // namespace zandle::tools::words
