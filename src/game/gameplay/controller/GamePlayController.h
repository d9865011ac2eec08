#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/eventbus/Subscriptions.h"
#include "game/gameplay/controller/GameStatistic.h"
#include "game/gameplay/controller/GameplayServices.h"
#include "game/gameplay/controller/IGameplayController.h"
#include "game/gameplay/controller/IGameplayPartsFactory.h"
#include "game/gameplay/event/LevelInfo.h"
#include "game/gameplay/powerup/IPowerup.h"

namespace zandle::platform {
class Event;
}

namespace zandle::game {

class IPowerupManager;
class IParticleManager;

// Runs the level flow: starts a game and each next level, ends a level at time over or after the
// double-score screen, restarts, turns the bomb drag into board operations, plays the gameplay sounds,
// keeps the statistics and begins, saves and resumes the unfinished game.
//
// Its listeners register before the board and the other parts exist, so it hears every event first.
//
// The unfinished game: this run owns it once it begins a game at level 1 (or resumes one), which
// stores its session timestamp; a deactivation while the stored timestamp is this run's saves the game
// in one batch whose last write sets "gameplayController.hasUnfinishedSession". So the flag is true only
// while a complete save is stored. A save that fails `UnfinishedGameCheck` is discarded, at
// construction and at a resume.
class GamePlayController : public IGameplayController,
                           public IGameResult,
                           public std::enable_shared_from_this<GamePlayController> {
 public:
  static std::shared_ptr<GamePlayController> create(GameplayServices services,
                                                    std::shared_ptr<const setting::GameSettings> settings,
                                                    std::shared_ptr<IGameplayPartsFactory> parts);
  ~GamePlayController() override;
  GamePlayController(const GamePlayController&) = delete;
  GamePlayController& operator=(const GamePlayController&) = delete;

  void updateLogic(double dT) override;
  void render(double phase) override;
  void destroy() override;

  std::shared_ptr<IBoard> board() const override { return board_; }
  const GameStatistic& gameStat() const override { return statistic_; }
  std::shared_ptr<IGoalProcessor> goalProcessor() const override { return goalProcessor_; }
  std::shared_ptr<const setting::GameSettings> gameSettings() const override { return settings_; }
  std::shared_ptr<IAchievementManager> achievementManager() const override { return achievements_; }
  std::shared_ptr<display::Sprite> viewsRoot() const override { return viewsRoot_; }
  void setViewsRoot(std::shared_ptr<display::Sprite> root) override { viewsRoot_ = std::move(root); }
  int levelNum() const override { return levelNum_; }
  void startGame() override;
  void pauseGame() override;
  void resumeGame() override;
  void stopGame() override {}
  std::shared_ptr<IGameResult> getGameResult() override { return shared_from_this(); }
  void touchBoard(int, int) override {}
  bool isGoalAchieved() const override { return levelCompleted_; }

  bool isPaused() const { return paused_; }
  std::shared_ptr<IPowerupManager> powerupManager() const { return powerups_; }
  std::shared_ptr<IParticleManager> particleManager() const { return particles_; }

  // IGameResult: the level being played.
  int getLevelNum() const override { return levelNum_; }
  bool isLevelCompleted() const override { return levelCompleted_; }
  int getLevelScore() const override;
  int getGameScore() const override;
  int getClearedRowsCount() const override;
  int getClearedColumnsCount() const override;
  std::string getBestWord() const override;
  int getBestWordScore() const override;

 private:
  GamePlayController(GameplayServices services, std::shared_ptr<const setting::GameSettings> settings,
                     std::shared_ptr<IGameplayPartsFactory> parts);
  void build();
  void registerListeners();
  void playSound(const char* name);

  // Screen events.
  void handleRootCreated(platform::Event& event);
  void handleLevelEndClosed(platform::Event& event);
  void handleDragMove(platform::Event& event);
  void handleDragStarted(platform::Event& event);
  void handleDragFinished(platform::Event& event);
  void handleDoubleScoreClosed();
  void handleGamePanelShow();

  // Gameplay events.
  void handleGoalAchieved();
  void handleTimeOver();
  void handleRestartGame();
  void handleForceSelectionToRemove();
  void startNextLevel();
  void finishLevel();

  // The unfinished game.
  double now() const;
  void beginUnfinishedGame();
  void handleDeactivate();
  void saveUnfinishedSession();
  void loadUnfinishedSession();
  // Takes the stored game off offer, naming the rule's key in one soft fault.
  void discardUnfinishedGame(const std::string& key);

  GameplayServices s_;
  std::shared_ptr<const setting::GameSettings> settings_;
  std::shared_ptr<IGameplayPartsFactory> parts_;
  GameStatistic statistic_;
  std::shared_ptr<IBoard> board_;
  std::shared_ptr<IGoalProcessor> goalProcessor_;
  std::shared_ptr<IPowerupManager> powerups_;
  std::shared_ptr<IParticleManager> particles_;
  std::shared_ptr<IAchievementManager> achievements_;
  std::shared_ptr<display::Sprite> viewsRoot_;
  bool paused_ = false;
  bool levelCompleted_ = false;
  int levelNum_ = 0;
  std::optional<PowerupKind> powerupInUse_;
  // The clock's date value in milliseconds; not a number until this run begins or resumes a game.
  double sessionTimestamp_;
  // A game was resumed and no game has started since: its Begin keeps the save on offer.
  bool resumedSinceStart_ = false;
  core::eventbus::Subscriptions subscriptions_;
};

}  // namespace zandle::game
