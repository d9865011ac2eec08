/*
 * Keeps the player's records in memory and mirrors them to the store. `load` has to run before the
 * first `updateAndSave`, because saving writes every record back and would replace stored ones
 * that were never read. A finished result is merged into the records one by one and then saved as
 * a whole.
 */
#include "game/gameplay/controller/GameStatistic.h"

#include "game/StoredValue.h"
#include "setting/StorageConstants.h"

namespace zandle::game {

using K = setting::StorageConstants;

void GameStatistic::load() {
  // A missing key is given its default in the store, and a value of the wrong kind reads as the
  // default.
  bestScore_ = StoredValue::asInt(store_->loadOrSetDefaultData(K::KEY_STAT_BEST_SCORE, K::DEFAULT_STAT_BEST_SCORE),
                                  K::DEFAULT_STAT_BEST_SCORE);
  highestLevel_ =
      StoredValue::asInt(store_->loadOrSetDefaultData(K::KEY_STAT_HIGHEST_LEVEL, K::DEFAULT_STAT_HIGHEST_LEVEL),
                         K::DEFAULT_STAT_HIGHEST_LEVEL);
  bestLevel_ = StoredValue::asInt(store_->loadOrSetDefaultData(K::KEY_STAT_BEST_LEVEL, K::DEFAULT_STAT_BEST_LEVEL),
                                  K::DEFAULT_STAT_BEST_LEVEL);
  const auto word = store_->loadOrSetDefaultData(K::KEY_STAT_BEST_WORD, K::DEFAULT_STAT_BEST_WORD);
  // Checked by hand because `get<std::string>` throws on a value that is not a string.
  bestWord_ = word.is_string() ? word.get<std::string>() : K::DEFAULT_STAT_BEST_WORD;
  bestWordScore_ =
      StoredValue::asInt(store_->loadOrSetDefaultData(K::KEY_STAT_BEST_WORD_SCORE, K::DEFAULT_STAT_BEST_WORD_SCORE),
                         K::DEFAULT_STAT_BEST_WORD_SCORE);
  clearedLines_ =
      StoredValue::asInt(store_->loadOrSetDefaultData(K::KEY_STAT_CLEARED_LINES, K::DEFAULT_STAT_CLEARED_LINES),
                         K::DEFAULT_STAT_CLEARED_LINES);
}

void GameStatistic::setBestWord(const std::string& word, int wordScore) {
  // A tie keeps the earlier word: with a best of 20, another word scoring 20 changes nothing. Word
  // and score change together, so they always belong to each other.
  if (wordScore <= bestWordScore_) return;
  bestWord_ = word;
  bestWordScore_ = wordScore;
}

void GameStatistic::updateAndSave(const IGameResult& result) {
  setBestLevel(result.getLevelNum());
  setBestScore(result.getGameScore());
  setHighestLevel(result.getLevelNum());
  // Rows and columns are counted together as lines, so 2 columns and 3 rows are passed on as 5.
  setClearedLines(result.getClearedColumnsCount() + result.getClearedRowsCount());
  setBestWord(result.getBestWord(), result.getBestWordScore());
  save();
}

void GameStatistic::save() {
  store_->saveData(K::KEY_STAT_BEST_SCORE, bestScore_);
  store_->saveData(K::KEY_STAT_HIGHEST_LEVEL, highestLevel_);
  store_->saveData(K::KEY_STAT_BEST_LEVEL, bestLevel_);
  store_->saveData(K::KEY_STAT_BEST_WORD, bestWord_);
  store_->saveData(K::KEY_STAT_BEST_WORD_SCORE, bestWordScore_);
  store_->saveData(K::KEY_STAT_CLEARED_LINES, clearedLines_);
}

}  // namespace zandle::game
