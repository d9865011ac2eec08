#pragma once

#include <string>

namespace zandle::game {

// The level being played, as the level-end screen and the statistics read it at the moment of the call.
class IGameResult {
 public:
  virtual ~IGameResult() = default;

  virtual int getLevelNum() const = 0;
  virtual bool isLevelCompleted() const = 0;
  virtual int getLevelScore() const = 0;
  virtual int getGameScore() const = 0;
  virtual int getClearedRowsCount() const = 0;
  virtual int getClearedColumnsCount() const = 0;
  virtual std::string getBestWord() const = 0;
  virtual int getBestWordScore() const = 0;
};

}  // namespace zandle::game
