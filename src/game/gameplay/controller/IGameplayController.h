/*
 * Sets out how callers steer a level, pass touches to its board and reach its parts. The part
 * classes are only declared by name, since nothing but pointers and references to them appears
 * here; code that uses a part includes that part's own header.
 */
#pragma once

#include <memory>

#include "core/game/IGameObject.h"
#include "game/gameplay/event/IGameResult.h"

namespace zandle::display {
class Sprite;
}
namespace zandle::setting {
class GameSettings;
}

namespace zandle::game {

class IBoard;
class GameStatistic;
class IGoalProcessor;
class IAchievementManager;

// The level flow as the game object and the screens reach it.
class IGameplayController : public core::game::IGameObject {
 public:
  virtual std::shared_ptr<IBoard> board() const = 0;
  // A const reference gives no share in the ownership and no access to the raising setters.
  virtual const GameStatistic& gameStat() const = 0;
  virtual std::shared_ptr<IGoalProcessor> goalProcessor() const = 0;
  virtual std::shared_ptr<const setting::GameSettings> gameSettings() const = 0;
  virtual std::shared_ptr<IAchievementManager> achievementManager() const = 0;
  virtual std::shared_ptr<display::Sprite> viewsRoot() const = 0;
  virtual void setViewsRoot(std::shared_ptr<display::Sprite> root) = 0;
  virtual int levelNum() const = 0;
  virtual void startGame() = 0;
  virtual void pauseGame() = 0;
  virtual void resumeGame() = 0;
  virtual void stopGame() = 0;
  // Not const, unlike the readers above, so an implementation may change its state here.
  virtual std::shared_ptr<IGameResult> getGameResult() = 0;
  virtual void touchBoard(int x, int y) = 0;
  virtual bool isGoalAchieved() const = 0;
};

}  // namespace zandle::game
