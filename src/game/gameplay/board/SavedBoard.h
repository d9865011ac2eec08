#pragma once

#include <array>
#include <optional>
#include <string>

#include "core/storage/IStorageManager.h"

namespace zandle::game {

// The board of an unfinished game as the store holds it, read and checked as a whole: a value of the
// wrong type or out of range, or counters that run ahead of the grid, reject the whole save.
struct SavedBoard {
  static constexpr int ROWS_COUNT = 10;
  static constexpr int COLUMNS_COUNT = 10;

  // The saved board, or none when the save cannot be trusted. After a completed level only the game
  // score and the level count. Every key is read, each read storing its default as the store does.
  static std::optional<SavedBoard> read(core::storage::IStorageManager& store);

  bool levelCompleted = false;
  int topEmptyRows = 0;
  int rightEmptyColumns = 0;
  int leftEmptyColumns = 0;
  int gameScore = 0;
  int levelScore = 0;
  std::optional<std::string> bestWord;
  int bestWordScore = 0;
  int level = 0;
  bool allTilesCleared = false;
  // [column][row], already settled at the bottom of each column.
  std::array<std::array<std::optional<std::string>, ROWS_COUNT>, COLUMNS_COUNT> letters;

 private:
  static std::optional<SavedBoard> readUnfinishedLevel(core::storage::IStorageManager& store, SavedBoard saved);
};

}  // namespace zandle::game
