/*
 * Decides whether a stored game can be resumed by reading its keys and testing them against each
 * other, stopping at the first broken rule. Reader fetches a value and checks its kind, require
 * checks a rule, and both report by throwing a Failure that carries the key; firstFailure turns
 * that into its return value. The kinds of the values read at every resume come first, then the
 * rules between them, then the board, whose own reader gets the store through a wrapper that drops
 * writes.
 */
#include "game/gameplay/controller/UnfinishedGameCheck.h"

#include <algorithm>
#include <array>
#include <limits>

#include "game/StoredValue.h"
#include "game/gameplay/board/SavedBoard.h"
#include "setting/StorageConstants.h"

namespace zandle::game {

namespace {

using K = setting::StorageConstants;
using Json = nlohmann::json;

// The store as a restore reads it, with nothing written: a missing key gives its default.
class ReadOnlyStore final : public core::storage::IStorageManager {
 public:
  // Keeps only a reference, so the wrapped store must outlive this object.
  explicit ReadOnlyStore(core::storage::IStorageManager& store) : store_(store) {}
  void saveData(const std::string&, const Value&) override {}
  std::optional<Value> loadData(const std::string& key) override { return store_.loadData(key); }
  // Returns the default without storing it, which is where it departs from a store that would
  // write it. A stored null counts as missing.
  Value loadOrSetDefaultData(const std::string& key, const Value& defaultValue) override {
    std::optional<Value> value = store_.loadData(key);
    return value && !value->is_null() ? std::move(*value) : defaultValue;
  }
  void clearData() override {}
  void destroy() override {}

 protected:
  void openBatch() override {}
  void closeBatch(bool) override {}

 private:
  core::storage::IStorageManager& store_;
};

// The per-cell and per-column keys, built once.
struct CellKeys {
  // Both tables are indexed by column first and then row, the order in which the key functions
  // take them.
  CellKeys() {
    for (int column = 0; column < SavedBoard::COLUMNS_COUNT; ++column) {
      flag[column] = K::emptyColumnFlagKey(column);
      for (int row = 0; row < SavedBoard::ROWS_COUNT; ++row) {
        tile[column][row] = K::tileAtKey(column, row);
        cover[column][row] = K::emptyTileCoverAtKey(column, row);
      }
    }
  }
  std::array<std::array<std::string, SavedBoard::ROWS_COUNT>, SavedBoard::COLUMNS_COUNT> tile;
  std::array<std::array<std::string, SavedBoard::ROWS_COUNT>, SavedBoard::COLUMNS_COUNT> cover;
  std::array<std::string, SavedBoard::COLUMNS_COUNT> flag;
};

// Built at the first call and kept for the rest of the run, so later checks do not put the key
// texts together again.
const CellKeys& cellKeys() {
  static const CellKeys keys;
  return keys;
}

// Thrown to leave the check from any depth. It does not derive from std::exception, so a handler
// for that type would not stop it; firstFailure catches it by name.
struct Failure {
  std::string key;
};

// Reads one value at a time and throws a Failure with the key when the value is of the wrong kind.
class Reader {
 public:
  explicit Reader(core::storage::IStorageManager& store) : store_(store) {}

  Json value(const std::string& key, const Json& fallback) {
    std::optional<Json> stored = store_.loadData(key);
    return stored && !stored->is_null() ? std::move(*stored) : fallback;
  }
  // The lowest int serves as the mark for "no number", so a stored value equal to it is refused
  // too. The kind is tested before asInt is called, so a text such as "3" fails. A float must
  // equal the int made from it: 3.5 can equal none and is refused.
  int integer(const std::string& key, int fallback) {
    const Json v = value(key, fallback);
    constexpr int NOT_A_NUMBER = std::numeric_limits<int>::min();
    const int number = v.is_number() ? StoredValue::asInt(v, NOT_A_NUMBER) : NOT_A_NUMBER;
    if (number == NOT_A_NUMBER || (v.is_number_float() && v.get<double>() != number)) throw Failure{key};
    return number;
  }
  // Strict about the kind: a stored number 0 or 1 is not taken for a boolean.
  bool boolean(const std::string& key, bool fallback) {
    const Json v = value(key, fallback);
    if (!v.is_boolean()) throw Failure{key};
    return v.get<bool>();
  }
  // Integers pass as well as floats, and the value itself is not used, so no range is checked.
  void real(const std::string& key) {
    if (!value(key, 0.0).is_number()) throw Failure{key};
  }
  // Whether a text is stored.
  bool textOrNull(const std::string& key) {
    const Json v = value(key, nullptr);
    if (!v.is_null() && !v.is_string()) throw Failure{key};
    return v.is_string();
  }

 private:
  core::storage::IStorageManager& store_;
};

// The rule comes first and the key to blame second; where a rule ties several keys together, the
// caller picks the one that is reported.
void require(bool rule, const std::string& key) {
  if (!rule) throw Failure{key};
}

// Returns normally only when every rule holds. The order of the reads and rules decides which key
// is reported when a save breaks more than one.
void check(core::storage::IStorageManager& store) {
  Reader read(store);
  const CellKeys& keys = cellKeys();
  // Read at every resume.
  const int level = read.integer(K::KEY_GAMEPLAYCONTROLLER_LEVELNUM, K::DEFAULT_GAMEPLAYCONTROLLER_LEVELNUM);
  const bool goalMet =
      read.boolean(K::KEY_GAMEPLAYCONTROLLER_ISGOALACHIEVED, K::DEFAULT_GAMEPLAYCONTROLLER_ISGOALACHIEVED);
  const int bombs =
      read.integer(K::KEY_POWERUPMANAGER_BOMB_POWERUPS_COUNT, K::DEFAULT_POWERUPMANAGER_BOMB_POWERUPS_COUNT);
  const bool chargerActive = read.boolean(K::KEY_POWERUPMANAGER_IS_BOMB_POWERUP_CHARGER_ACTIVE,
                                          K::DEFAULT_POWERUPMANAGER_IS_BOMB_POWERUP_CHARGER_ACTIVE);
  const int charge = read.integer(K::KEY_POWERUPMANAGER_BOMB_POWERUP_CHARGER_SCORE_VALUE,
                                  K::DEFAULT_POWERUPMANAGER_BOMB_POWERUP_CHARGER_SCORE_VALUE);
  const int prevGameScore =
      read.integer(K::KEY_POWERUPMANAGER_PREV_GAME_SCORE, K::DEFAULT_POWERUPMANAGER_PREV_GAME_SCORE);
  // The result is dropped here and in the similar calls below: only the kind of the value matters,
  // as no rule uses it.
  read.boolean(K::KEY_POWERUPMANAGER_ARE_ALL_TILES_CLEAR, K::DEFAULT_POWERUPMANAGER_ARE_ALL_TILES_CLEAR);
  const int goalIndex =
      read.integer(K::KEY_GOALPROCESSOR_LAST_ACHIEVED_GOAL_INDEX, K::DEFAULT_GOALPROCESSOR_LAST_ACHIEVED_GOAL_INDEX);
  const bool processorGoalMet = read.boolean(K::KEY_GOALPROCESSOR_IS_CURRENT_LEVEL_GOAL_ACHIEVED,
                                             K::DEFAULT_GOALPROCESSOR_IS_CURRENT_LEVEL_GOAL_ACHIEVED);
  const int gameScore = read.integer(K::KEY_BOARD_GAME_SCORE, K::DEFAULT_BOARD_GAME_SCORE);
  const int boardLevel = read.integer(K::KEY_BOARD_CURRENT_LEVEL, K::DEFAULT_BOARD_CURRENT_LEVEL);
  const bool levelPlayOver =
      read.boolean(K::KEY_GUIMANAGER_LEVEL_GAMEPLAY_COMPLETED, K::DEFAULT_GUIMANAGER_LEVEL_GAMEPLAY_COMPLETED);
  read.integer(K::KEY_GAMEPANEL_LEVEL_NUMBER, K::DEFAULT_GAMEPANEL_LEVEL_NUMBER);
  read.integer(K::KEY_GAMEPANEL_LINES_TO_COMPLETE, K::DEFAULT_GAMEPANEL_LINES_TO_COMPLETE);
  read.integer(K::KEY_GAMEPANEL_BOMB_POWERUPS_COUNTER, K::DEFAULT_GAMEPANEL_BOMB_POWERUPS_COUNTER);
  read.boolean(K::KEY_GAMEPANEL_HAS_NEW_ACHIEVEMENTS, K::DEFAULT_GAMEPANEL_HAS_NEW_ACHIEVEMENTS);

  // Comes before the goal index rule, which subtracts up to 2 from the level and could overflow on
  // a very low number.
  require(level >= 1, K::KEY_GAMEPLAYCONTROLLER_LEVELNUM);
  require(boardLevel >= 1 && boardLevel == level, K::KEY_BOARD_CURRENT_LEVEL);
  require(processorGoalMet == goalMet, K::KEY_GOALPROCESSOR_IS_CURRENT_LEVEL_GOAL_ACHIEVED);
  // Goal indices count from 0 and levels from 1. At level 3 the last achieved index must be 2 once
  // the goal is met and 1 before that; at level 1 with the goal unmet it must be -1.
  require(goalIndex == (goalMet ? level - 1 : level - 2), K::KEY_GOALPROCESSOR_LAST_ACHIEVED_GOAL_INDEX);
  require(bombs >= 0, K::KEY_POWERUPMANAGER_BOMB_POWERUPS_COUNT);
  require(charge >= 0, K::KEY_POWERUPMANAGER_BOMB_POWERUP_CHARGER_SCORE_VALUE);
  require(gameScore >= 0, K::KEY_BOARD_GAME_SCORE);
  require(prevGameScore >= 0 && prevGameScore <= gameScore, K::KEY_POWERUPMANAGER_PREV_GAME_SCORE);
  // This rule and the next work one way: an active charger needs a met goal, but a met goal does
  // not need an active charger.
  require(!chargerActive || goalMet, K::KEY_POWERUPMANAGER_IS_BOMB_POWERUP_CHARGER_ACTIVE);
  require(!levelPlayOver || goalMet, K::KEY_GUIMANAGER_LEVEL_GAMEPLAY_COMPLETED);

  if (!levelPlayOver) {
    // Read only while the saved level's play was going on.
    const int top = read.integer(K::KEY_BOARD_TOP_EMPTY_ROWS_COUNT, K::DEFAULT_BOARD_TOP_EMPTY_ROWS_COUNT);
    const int right = read.integer(K::KEY_BOARD_RIGHT_EMPTY_COLUMNS_COUNT, K::DEFAULT_BOARD_RIGHT_EMPTY_COLUMNS_COUNT);
    const int left = read.integer(K::KEY_BOARD_LEFT_EMPTY_COLUMNS_COUNT, K::DEFAULT_BOARD_LEFT_EMPTY_COLUMNS_COUNT);
    const int levelScore = read.integer(K::KEY_BOARD_LEVEL_SCORE, K::DEFAULT_BOARD_LEVEL_SCORE);
    const bool hasBestWord = read.textOrNull(K::KEY_BOARD_BEST_WORD);
    const int bestWordScore = read.integer(K::KEY_BOARD_BEST_WORD_SCORE, K::DEFAULT_BOARD_BEST_WORD_SCORE);
    read.boolean(K::KEY_BOARD_ARE_ALL_TILES_CLEARED, K::DEFAULT_BOARD_ARE_ALL_TILES_CLEARED);
    // Starts at zero for each column, since the loop only adds one for each stored tile text.
    std::array<int, SavedBoard::COLUMNS_COUNT> tilesInColumn{};
    for (int column = 0; column < SavedBoard::COLUMNS_COUNT; ++column) {
      for (int row = 0; row < SavedBoard::ROWS_COUNT; ++row) {
        if (read.textOrNull(keys.tile[column][row])) ++tilesInColumn[column];
      }
    }
    const int emptyLineRow =
        read.integer(K::KEY_BOARDVIEW_EMPTYLINE_ROW_INDEX, K::DEFAULT_BOARDVIEW_EMPTYLINE_ROW_INDEX);
    std::array<bool, SavedBoard::COLUMNS_COUNT> flags{};
    for (int column = 0; column < SavedBoard::COLUMNS_COUNT; ++column) {
      flags[column] = read.boolean(keys.flag[column], K::DEFAULT_BOARDVIEW_EMPTYCOLUMN_FLAG);
    }
    for (int column = 0; column < SavedBoard::COLUMNS_COUNT; ++column) {
      for (int row = 0; row < SavedBoard::ROWS_COUNT; ++row) {
        read.boolean(keys.cover[column][row], K::DEFAULT_BOARDVIEW_EMPTYTILECOVER_AT);
      }
    }
    read.integer(K::KEY_GAMEPANEL_SECONDS_LEFT, 0);
    read.boolean(K::KEY_GAMEPANEL_ARE_ALL_TILES_CLEARED, K::DEFAULT_GAMEPANEL_ARE_ALL_TILES_CLEARED);
    read.boolean(K::KEY_GAMEPANEL_BOMB_CHARGE_INDICATOR_VISIBLE, K::DEFAULT_GAMEPANEL_BOMB_CHARGE_INDICATOR_VISIBLE);
    read.integer(K::KEY_GAMEPANEL_COMPLETED_LINES, K::DEFAULT_GAMEPANEL_COMPLETED_LINES);
    read.boolean(K::KEY_GAMEPANEL_GOAL_COMPLETED_SIGN_VISIBLE, K::DEFAULT_GAMEPANEL_GOAL_COMPLETED_SIGN_VISIBLE);
    read.boolean(K::KEY_GAMEPANEL_GOAL_PANE_VISIBLE, K::DEFAULT_GAMEPANEL_GOAL_PANE_VISIBLE);
    read.integer(K::KEY_GAMEPANEL_SCORE, K::DEFAULT_GAMEPANEL_SCORE);
    read.real(K::KEY_GAMEPANEL_BOMB_CHARGE_INDICATOR_PROGRESS);

    // The board's rules, each naming its key; its restore's own reading below has the last word.
    int highestColumn = 0;
    // The tallest column, by number of tiles, limits how many rows at the top can be empty.
    for (const int tiles : tilesInColumn) highestColumn = std::max(highestColumn, tiles);
    // Each side is counted over at most half of the columns, so on a board with no tiles the two
    // counts together cannot exceed the number of columns.
    int emptyLeft = 0;
    while (emptyLeft < SavedBoard::COLUMNS_COUNT / 2 && tilesInColumn[emptyLeft] == 0) ++emptyLeft;
    int emptyRight = 0;
    while (emptyRight < SavedBoard::COLUMNS_COUNT / 2 && tilesInColumn[SavedBoard::COLUMNS_COUNT - 1 - emptyRight] == 0)
      ++emptyRight;
    // An upper limit, not an exact match. If a board had 8 rows and its tallest column 5 tiles,
    // any count from 0 to 3 would pass. The side counts below may be lower than the columns found
    // empty in the same way.
    require(top >= 0 && top <= SavedBoard::ROWS_COUNT - highestColumn, K::KEY_BOARD_TOP_EMPTY_ROWS_COUNT);
    require(right >= 0 && right <= emptyRight, K::KEY_BOARD_RIGHT_EMPTY_COLUMNS_COUNT);
    require(left >= 0 && left <= emptyLeft, K::KEY_BOARD_LEFT_EMPTY_COLUMNS_COUNT);
    // Together with the next rule this keeps the scores in a chain: best word, level and game
    // score may be equal but must not fall in that order.
    require(levelScore >= 0 && levelScore <= gameScore, K::KEY_BOARD_LEVEL_SCORE);
    require(bestWordScore >= 0 && bestWordScore <= levelScore, K::KEY_BOARD_BEST_WORD_SCORE);
    // A best word stored with a score of 0 passes; a score above 0 without a word does not.
    require(bestWordScore == 0 || hasBestWord, K::KEY_BOARD_BEST_WORD);

    // The board's own rules, as its restore applies them.
    ReadOnlyStore view(store);
    const std::optional<SavedBoard> saved = SavedBoard::read(view);
    // Must come before the uses of saved below, which dereference it without a test.
    require(saved.has_value(), K::KEY_BOARD_TILE_AT_PREFIX);
    auto columnEmpty = [&saved](int column) {
      for (const auto& letter : saved->letters[column]) {
        if (letter) return false;
      }
      return true;
    };
    // The row index is bounded before the loop uses it on the letters. At -1 the loop does not
    // run; at 2, rows 0 to 2 must have no letter in any column.
    require(emptyLineRow >= -1 && emptyLineRow < SavedBoard::ROWS_COUNT, K::KEY_BOARDVIEW_EMPTYLINE_ROW_INDEX);
    for (int row = 0; row <= emptyLineRow; ++row) {
      for (int column = 0; column < SavedBoard::COLUMNS_COUNT; ++column) {
        require(!saved->letters[column][row], K::KEY_BOARDVIEW_EMPTYLINE_ROW_INDEX);
      }
    }
    for (int column = 0; column < SavedBoard::COLUMNS_COUNT; ++column) {
      // A flagged column must be empty, but an empty column may be unflagged.
      require(!flags[column] || columnEmpty(column), K::emptyColumnFlagKey(column));
    }
  } else {
    // Once the level's play is over, the separate board rules are skipped, but the board must
    // still be readable as a whole. A refusal is reported under the level key here, not under the
    // tile prefix.
    ReadOnlyStore view(store);
    require(SavedBoard::read(view).has_value(), K::KEY_BOARD_CURRENT_LEVEL);
  }
}

}  // namespace

// Catches Failure alone; any other exception, such as one from the store, goes on to the caller.
std::optional<std::string> UnfinishedGameCheck::firstFailure(core::storage::IStorageManager& store) {
  try {
    check(store);
  } catch (const Failure& failure) {
    return failure.key;
  }
  return std::nullopt;
}

}  // namespace zandle::game
