/*
 * Rebuilds a saved board from separate storage keys and accepts it only if the values agree with
 * each other. read takes the completion flag, game score and level first, and goes on to
 * readUnfinishedLevel only for a level still in play. There the values are first checked for type,
 * then the letters are packed to the bottom of their columns, and last the stored counters are
 * compared with what the grid shows. The order matters, because empty rows can be counted only on
 * the settled grid.
 */
#include "game/gameplay/board/SavedBoard.h"

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

#include "game/StoredValue.h"
#include "game/gameplay/tile/TileConstants.h"
#include "setting/StorageConstants.h"

namespace zandle::game {

using setting::StorageConstants;

namespace {

// Limits the empty-column count to five per side, so a wholly empty grid gives 5 and 5 and no
// column is counted from both sides.
constexpr int HALF_WIDTH = 5;

// A stored cell holds one letter a to z or the wildcard.
bool isStoredLetter(const std::string& text) {
  return text == TileConstants::TILE_WILDCARD_SYMBOL || (text.size() == 1 && text[0] >= 'a' && text[0] <= 'z');
}

bool isStoredWord(const std::string& text) {
  // all_of is true for an empty range, so the empty text needs its own test.
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return (c >= 'a' && c <= 'z') || c == '*'; });
}

// A stored integer, or none when the value is not a number that fits.
std::optional<int> storedInt(const nlohmann::json& value) {
  if (!value.is_number()) return std::nullopt;
  // The smallest int serves as the failure mark, so a stored value equal to it is rejected as
  // well.
  constexpr int NOT_A_NUMBER = std::numeric_limits<int>::min();
  const int number = StoredValue::asInt(value, NOT_A_NUMBER);
  if (number == NOT_A_NUMBER) return std::nullopt;
  return number;
}

std::optional<bool> storedBool(const nlohmann::json& value) {
  // A stored 0 or 1 is not taken for a boolean.
  if (!value.is_boolean()) return std::nullopt;
  return value.get<bool>();
}

}  // namespace

std::optional<SavedBoard> SavedBoard::read(core::storage::IStorageManager& store) {
  const auto levelCompleted =
      storedBool(store.loadOrSetDefaultData(StorageConstants::KEY_GUIMANAGER_LEVEL_GAMEPLAY_COMPLETED,
                                            StorageConstants::DEFAULT_GUIMANAGER_LEVEL_GAMEPLAY_COMPLETED));
  const auto gameScore = storedInt(store.loadOrSetDefaultData(StorageConstants::KEY_BOARD_GAME_SCORE, 0));
  const auto level = storedInt(store.loadOrSetDefaultData(StorageConstants::KEY_BOARD_CURRENT_LEVEL, 0));
  // The level defaults to 0, so a store without a saved level ends here with no board.
  if (!levelCompleted || !gameScore || *gameScore < 0 || !level || *level < 1) return std::nullopt;
  SavedBoard saved;
  saved.levelCompleted = *levelCompleted;
  saved.gameScore = *gameScore;
  saved.level = *level;
  if (saved.levelCompleted) return saved;
  return readUnfinishedLevel(store, std::move(saved));
}

std::optional<SavedBoard> SavedBoard::readUnfinishedLevel(core::storage::IStorageManager& store, SavedBoard saved) {
  auto readInt = [&store](const char* key, int fallback) {
    return storedInt(store.loadOrSetDefaultData(key, fallback));
  };
  const auto top = readInt(StorageConstants::KEY_BOARD_TOP_EMPTY_ROWS_COUNT, 0);
  const auto right = readInt(StorageConstants::KEY_BOARD_RIGHT_EMPTY_COLUMNS_COUNT, 0);
  const auto left = readInt(StorageConstants::KEY_BOARD_LEFT_EMPTY_COLUMNS_COUNT, 0);
  const auto game = readInt(StorageConstants::KEY_BOARD_GAME_SCORE, 0);
  const auto levelScore = readInt(StorageConstants::KEY_BOARD_LEVEL_SCORE, 0);
  // Null means no best word yet and is valid; any other value has to be a proper word.
  const nlohmann::json bestWord = store.loadOrSetDefaultData(StorageConstants::KEY_BOARD_BEST_WORD, nullptr);
  const auto bestWordScore = readInt(StorageConstants::KEY_BOARD_BEST_WORD_SCORE, 0);
  const auto allCleared = storedBool(store.loadOrSetDefaultData(StorageConstants::KEY_BOARD_ARE_ALL_TILES_CLEARED,
                                                                StorageConstants::DEFAULT_BOARD_ARE_ALL_TILES_CLEARED));
  // These test whether each optional holds a value, not the value itself: a stored 0 or false
  // still counts as readable.
  bool readable = top && right && left && game && levelScore && bestWordScore && allCleared;
  if (!bestWord.is_null()) {
    if (bestWord.is_string() && isStoredWord(bestWord.get<std::string>())) {
      saved.bestWord = bestWord.get<std::string>();
    } else {
      readable = false;
    }
  }
  // Every cell is read, whatever was found before: each read stores its default as the store does.
  for (int column = 0; column < COLUMNS_COUNT; ++column) {
    std::vector<std::string> letters;
    for (int row = 0; row < ROWS_COUNT; ++row) {
      const nlohmann::json value = store.loadOrSetDefaultData(StorageConstants::tileAtKey(column, row), nullptr);
      // An empty cell adds nothing, so the letters keep their order from top to bottom while the
      // gaps between them close.
      if (value.is_null()) continue;
      if (value.is_string() && isStoredLetter(value.get<std::string>())) {
        letters.push_back(value.get<std::string>());
      } else {
        readable = false;
      }
    }
    // Settled at the bottom: a save taken during a match animation stores tiles above emptied cells.
    const int firstRow = ROWS_COUNT - static_cast<int>(letters.size());
    // Three letters give firstRow 7 and fill rows 7, 8 and 9; an empty column gives 10 and the
    // loop does not run.
    for (std::size_t i = 0; i < letters.size(); ++i) saved.letters[column][firstRow + i] = letters[i];
  }
  // The optionals are dereferenced below without further tests, so this return has to stay ahead
  // of them.
  if (!readable) return std::nullopt;

  saved.topEmptyRows = *top;
  saved.rightEmptyColumns = *right;
  saved.leftEmptyColumns = *left;
  saved.gameScore = *game;
  saved.levelScore = *levelScore;
  saved.bestWordScore = *bestWordScore;
  saved.allTilesCleared = *allCleared;

  // The counters may lag behind the grid (lines not yet announced are counted at the next closing),
  // never run ahead of it.
  auto columnEmpty = [&saved](int column) {
    return std::none_of(saved.letters[column].begin(), saved.letters[column].end(),
                        [](const auto& letter) { return letter.has_value(); });
  };
  // Counts rows from the top that are empty in all columns. On the settled grid this is 10 minus
  // the tallest column: a tallest column of 6 gives 4. The bound is tested first, so row 10 is not
  // indexed.
  int emptyRows = 0;
  while (emptyRows < ROWS_COUNT && std::all_of(saved.letters.begin(), saved.letters.end(),
                                               [emptyRows](const auto& c) { return !c[emptyRows].has_value(); })) {
    ++emptyRows;
  }
  // With letters only in column 3, emptyLeft is 3, while emptyRight stops at 5 although six
  // columns on that side are empty.
  int emptyLeft = 0;
  while (emptyLeft < HALF_WIDTH && columnEmpty(emptyLeft)) ++emptyLeft;
  int emptyRight = 0;
  while (emptyRight < HALF_WIDTH && columnEmpty(COLUMNS_COUNT - 1 - emptyRight)) ++emptyRight;
  // With 4 empty rows in the grid, a stored 3 passes and a 5 fails. The scores must nest as best
  // word, level, game: a level score of 40 with a game score of 30 is rejected. Without a best
  // word its score must be 0.
  const bool consistent = saved.topEmptyRows >= 0 && saved.topEmptyRows <= emptyRows && saved.leftEmptyColumns >= 0 &&
                          saved.leftEmptyColumns <= emptyLeft && saved.rightEmptyColumns >= 0 &&
                          saved.rightEmptyColumns <= emptyRight && saved.levelScore >= 0 &&
                          saved.levelScore <= saved.gameScore && saved.bestWordScore >= 0 &&
                          saved.bestWordScore <= saved.levelScore && (saved.bestWord || saved.bestWordScore == 0);
  if (!consistent) return std::nullopt;
  return saved;
}

}  // namespace zandle::game
