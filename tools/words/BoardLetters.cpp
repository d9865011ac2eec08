/*
 * Holds a board's letters in one flat array, column after column, with an empty string for a cell
 * without a tile. A board is filled from the game's generator or from a live board, and the
 * remaining methods read it or return a changed copy. The array is reached through `at` and `set`,
 * which throw outside the board, while `has` answers false there.
 */
#include "tools/words/BoardLetters.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "game/gameplay/board/Board.h"
#include "game/gameplay/board/BoardGenerator.h"
#include "game/gameplay/controller/GameplayPartsFactory.h"
#include "platform/Random.h"

namespace zandle::tools::words {

BoardLetters::BoardLetters(int columns, int rows)
    : columns_(columns), rows_(rows), cells_(static_cast<std::size_t>(columns * rows)) {}

BoardLetters BoardLetters::dealt(std::uint64_t seed, int deal) {
  if (deal < 1) throw std::invalid_argument("the deals are counted from 1");
  game::BoardGenerator generator(game::GameplayPartsFactory::LOCALE, platform::Random::own(seed));
  BoardLetters letters(game::Board::COLUMNS_COUNT, game::Board::ROWS_COUNT);
  // One generator runs through all the rounds and each round overwrites the last, so deal 3 is
  // what remains after three full boards have been drawn.
  for (int round = 1; round <= deal; ++round) {
    // The board's own order of draws: column by column, each from the top.
    for (int column = 0; column < letters.columns(); ++column) {
      for (int row = 0; row < letters.rows(); ++row)
        letters.set(column, row, generator.generateTileSymbol(column, row));
    }
  }
  return letters;
}

BoardLetters BoardLetters::of(const game::IBoard& board) {
  BoardLetters letters(board.columnsCount(), board.rowsCount());
  for (int column = 0; column < letters.columns(); ++column) {
    for (int row = 0; row < letters.rows(); ++row) {
      const auto tile = board.getTile(column, row);
      // A missing or deleted tile leaves the cell as it was constructed, empty.
      if (tile && !tile->deleted()) letters.set(column, row, tile->symbol());
    }
  }
  return letters;
}

const std::string& BoardLetters::at(int column, int row) const {
  if (column < 0 || column >= columns_ || row < 0 || row >= rows_) throw std::out_of_range("no such cell");
  // With 7 rows, column 2 and row 3 are at 2 * 7 + 3 = 17.
  return cells_[static_cast<std::size_t>(column * rows_ + row)];
}

void BoardLetters::set(int column, int row, std::string letter) {
  if (column < 0 || column >= columns_ || row < 0 || row >= rows_) throw std::out_of_range("no such cell");
  cells_[static_cast<std::size_t>(column * rows_ + row)] = std::move(letter);
}

bool BoardLetters::has(int column, int row) const {
  return column >= 0 && column < columns_ && row >= 0 && row < rows_ && !at(column, row).empty();
}

BoardLetters BoardLetters::afterWipe(const std::vector<TilePlace>& path) const {
  BoardLetters wiped = *this;
  // The path names places on the board before anything falls, so all of them are cleared first. A
  // place named twice does no harm; one outside the board throws.
  for (const TilePlace& place : path) wiped.set(place.column, place.row, "");
  BoardLetters fallen(columns_, rows_);
  for (int column = 0; column < columns_; ++column) {
    // The lowest row still free. With A, B, C, D from the top and C wiped, D stays in row 3, B
    // lands in row 2 and A in row 1, leaving row 0 empty.
    int to = rows_ - 1;
    for (int row = rows_ - 1; row >= 0; --row) {
      if (wiped.has(column, row)) fallen.set(column, to--, wiped.at(column, row));
    }
  }
  return fallen;
}

bool BoardLetters::columnEmpty(int column) const {
  for (int row = 0; row < rows_; ++row) {
    if (has(column, row)) return false;
  }
  return true;
}

// Stops at the first row that holds a tile, so gaps further down do not count; a board without
// tiles gives its full number of rows.
int BoardLetters::emptyTopRows() const {
  int count = 0;
  for (int row = 0; row < rows_; ++row) {
    for (int column = 0; column < columns_; ++column) {
      if (has(column, row)) return count;
    }
    ++count;
  }
  return count;
}

std::string BoardLetters::text() const {
  std::string out;
  for (int row = 0; row < rows_; ++row) {
    for (int column = 0; column < columns_; ++column) {
      out += has(column, row) ? at(column, row) : ".";
      out += ' ';
    }
    // Turns the space after the row's last cell into the line end, which needs at least one
    // column.
    out.back() = '\n';
  }
  return out;
}

}  // namespace zandle::tools::words
