#pragma once

#include <algorithm>
#include <memory>
#include <string>

#include "core/storage/IStorageManager.h"
#include "game/gameplay/event/IGameResult.h"

namespace zandle::game {

// The six best-of values over all games, kept in the store under the "stat." keys. A value is replaced
// only by a strictly greater one, so of two equal best words the first stays.
class GameStatistic {
 public:
  explicit GameStatistic(std::shared_ptr<core::storage::IStorageManager> store) : store_(std::move(store)) {}

  // Reads the six keys, storing each default that is missing.
  void load();
  // Raises the values from the result and writes all six keys, changed or not.
  void updateAndSave(const IGameResult& result);

  int bestScore() const { return bestScore_; }
  int highestLevel() const { return highestLevel_; }
  int bestLevel() const { return bestLevel_; }
  const std::string& bestWord() const { return bestWord_; }
  int bestWordScore() const { return bestWordScore_; }
  int clearedLines() const { return clearedLines_; }

  void setBestScore(int value) { bestScore_ = std::max(bestScore_, value); }
  void setHighestLevel(int value) { highestLevel_ = std::max(highestLevel_, value); }
  void setBestLevel(int value) { bestLevel_ = std::max(bestLevel_, value); }
  void setClearedLines(int value) { clearedLines_ = std::max(clearedLines_, value); }
  void setBestWord(const std::string& word, int wordScore);

 private:
  void save();

  std::shared_ptr<core::storage::IStorageManager> store_;
  int bestScore_ = 0;
  int highestLevel_ = 1;
  int bestLevel_ = 1;
  std::string bestWord_;
  int bestWordScore_ = 0;
  int clearedLines_ = 0;
};

}  // namespace zandle::game
