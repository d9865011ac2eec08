/*
 * Stands in for the gameplay side of the screen flow, so the flow can be tested without a real
 * board, clock or renderer. Tests set scores and the level on FakeBoard; FakeGameplay reads them
 * into results, listens for the screens' closing events on the bus and answers with a new level, a
 * restart or a finished level. Goals, statistics and settings use the real classes, so the goal
 * state and stored goal data are not imitated. Most other overrides do nothing or return a fixed
 * value.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/eventbus/ITovEventBus.h"
#include "core/eventbus/Subscriptions.h"
#include "display/Sprite.h"
#include "game/StoredValue.h"
#include "game/gameplay/achievment/IAchievement.h"
#include "game/gameplay/achievment/IAchievementManager.h"
#include "game/gameplay/board/IBoard.h"
#include "game/gameplay/controller/GameStatistic.h"
#include "game/gameplay/controller/IGameplayController.h"
#include "game/gameplay/event/GameplayEvents.h"
#include "game/gameplay/goal/GoalProcessor.h"
#include "game/support/FakeGameTexts.h"
#include "setting/GameSettings.h"
#include "setting/StorageConstants.h"
#include "ui/guimanager/GuiEvent.h"

namespace zandle::ui::test {

// The board as the flow reads it: scores and the level number.
class FakeBoard : public game::IBoard {
 public:
  // Public so that a test can set them directly; the getters below return them unchanged.
  int levelScoreValue = 0, gameScoreValue = 0, levelNumberValue = 1;

  void updateLogic(double) override {}
  void render(double) override {}
  void destroy() override {}
  // Starting a level always zeroes the level score, but the game score only on request: with 1200
  // in the game, init(2, false) keeps 1200 and init(1, true) leaves 0.
  void init(int levelNumber, bool resetScore) override {
    levelNumberValue = levelNumber;
    levelScoreValue = 0;
    if (resetScore) gameScoreValue = 0;
  }
  int rowsCount() const override { return 10; }
  int columnsCount() const override { return 10; }
  int tileSize() const override { return 64; }
  // The parts of a board that are not imitated come back as null, so code run against this fake
  // must not dereference them.
  std::shared_ptr<game::IBoardGenerator> boardGenerator() const override { return nullptr; }
  void setBoardGenerator(std::shared_ptr<game::IBoardGenerator>) override {}
  std::shared_ptr<game::IWordValidator> wordValidator() const override { return nullptr; }
  void setWordValidator(std::shared_ptr<game::IWordValidator>) override {}
  int getEmptyRowsCount() const override { return 0; }
  int getEmptyColumnsCount() const override { return 0; }
  std::shared_ptr<game::ITile> getTile(int, int) const override { return nullptr; }
  std::string getSelectedString() const override { return {}; }
  bool paused() const override { return paused_; }
  void setPaused(bool value) override { paused_ = value; }
  std::shared_ptr<game::IBoardView> view() const override { return nullptr; }
  int gameScore() const override { return gameScoreValue; }
  int levelScore() const override { return levelScoreValue; }
  int bestWordScore() const override { return 0; }
  std::string bestWord() const override { return {}; }
  int levelNumber() const override { return levelNumberValue; }
  std::shared_ptr<game::ITile> getTileMarkedByPowerup() const override { return nullptr; }
  void markTileByPowerup(int, int, game::PowerupKind) override {}
  void clearPowerupMark() override {}
  void applyPowerupToMarkedTile(game::PowerupKind) override {}
  bool isPowerupInputAccepted() const override { return false; }
  // Always accepts; a refused load is imitated by FakeGameplay::refuseLoad instead.
  bool lastRestoreAccepted() const override { return true; }

 private:
  bool paused_ = false;
};

class FakeAchievement : public game::IAchievement {
 public:
  // The title is built from the id, giving "title 2" for 2. It is stored because title() and
  // description() both return references to it.
  explicit FakeAchievement(int id) : id_(id), title_("title " + std::to_string(id)) {}
  int id() const override { return id_; }
  const std::string& title() const override { return title_; }
  const std::string& description() const override { return title_; }
  bool isCompleted() const override { return false; }

 private:
  int id_;
  std::string title_;
};

class FakeAchievementManager : public game::IAchievementManager {
 public:
  FakeAchievementManager() {
    // The ids 1 to 3 are added in order, and the lookup by id relies on that.
    for (int id = 1; id <= 3; ++id) achievements_.push_back(std::make_shared<FakeAchievement>(id));
  }
  const std::vector<std::shared_ptr<game::IAchievement>>& getAchievements() const override { return achievements_; }
  std::shared_ptr<game::IAchievement> getAchievement(int id) const override {
    // Ids start at 1 and indices at 0, so id 3 reads index 2, while 0 and 4 give null.
    return id >= 1 && id <= 3 ? achievements_[static_cast<std::size_t>(id - 1)] : nullptr;
  }
  void reset() override {}
  void resetSession() override {}
  void init() override {}
  void dispose() override {}

 private:
  std::vector<std::shared_ptr<game::IAchievement>> achievements_;
};

// A snapshot: the values are copied in when it is made and do not follow later changes of the
// board or the goals.
class FakeGameResult : public game::IGameResult {
 public:
  FakeGameResult(int level, bool completed, int levelScore, int gameScore)
      : level_(level), completed_(completed), levelScore_(levelScore), gameScore_(gameScore) {}
  int getLevelNum() const override { return level_; }
  bool isLevelCompleted() const override { return completed_; }
  int getLevelScore() const override { return levelScore_; }
  int getGameScore() const override { return gameScore_; }
  int getClearedRowsCount() const override { return 0; }
  int getClearedColumnsCount() const override { return 0; }
  std::string getBestWord() const override { return {}; }
  int getBestWordScore() const override { return 0; }

 private:
  int level_;
  bool completed_;
  int levelScore_, gameScore_;
};

// The parts of the gameplay controller's protocol that the screen flow relies on, over the real goal
// processor and the store: the level moves on or the game starts over at the level end's close, the
// double score's Continue finishes the level, a new game is marked at Begin in level 1, and the
// unfinished game is saved and loaded (a save the check refuses is discarded when `refuseLoad`).
// Made before the flow, it hears every event first, as the controller does.
class FakeGameplay : public game::IGameplayController, public std::enable_shared_from_this<FakeGameplay> {
 public:
  using K = setting::StorageConstants;

  // Two steps, because listen() needs weak_from_this(), which is empty until a shared pointer owns
  // the object. The private constructor keeps callers from skipping the second step.
  static std::shared_ptr<FakeGameplay> create(std::shared_ptr<core::eventbus::ITovEventBus> bus,
                                              std::shared_ptr<core::storage::IStorageManager> store) {
    auto gameplay = std::shared_ptr<FakeGameplay>(new FakeGameplay(bus, store));
    gameplay->listen();
    return gameplay;
  }

  std::shared_ptr<game::IBoard> board() const override { return board_; }
  const game::GameStatistic& gameStat() const override { return statistic_; }
  std::shared_ptr<game::IGoalProcessor> goalProcessor() const override { return goals_; }
  std::shared_ptr<const setting::GameSettings> gameSettings() const override { return settings_; }
  std::shared_ptr<game::IAchievementManager> achievementManager() const override { return achievements_; }
  std::shared_ptr<display::Sprite> viewsRoot() const override { return viewsRoot_; }
  // Replaces the root without condition, unlike the event handler in listen(), which keeps the
  // first one.
  void setViewsRoot(std::shared_ptr<display::Sprite> root) override { viewsRoot_ = std::move(root); }
  int levelNum() const override { return board_->levelNumberValue; }
  void startGame() override {}
  void pauseGame() override {}
  void resumeGame() override {}
  void stopGame() override {}
  // Builds a new result at each call from the present level, goal and scores, so take it before a
  // level end's close resets them.
  std::shared_ptr<game::IGameResult> getGameResult() override {
    return std::make_shared<FakeGameResult>(levelNum(), goals_->isCurrentLevelGoalCompleted(), board_->levelScoreValue,
                                            board_->gameScoreValue);
  }
  void touchBoard(int, int) override {}
  bool isGoalAchieved() const override { return goals_->isCurrentLevelGoalCompleted(); }
  void updateLogic(double) override {}
  void render(double) override {}
  // From here on the fake answers no event, though its plain methods still work.
  void destroy() override { subscriptions_.clear(); }

  // The countdown ran out.
  void timeOver() { core::eventbus::send<game::LevelFinished>(*bus_, getGameResult()); }

  // Set before the load event is sent; it is read when that event arrives.
  bool refuseLoad = false;
  std::shared_ptr<FakeBoard> board_ = std::make_shared<FakeBoard>();

 private:
  // Members are initialised in the order they are declared, not the order written here: bus_ and
  // store_ come first because statistic_, goals_ and subscriptions_ are built from them.
  FakeGameplay(std::shared_ptr<core::eventbus::ITovEventBus> bus, std::shared_ptr<core::storage::IStorageManager> store)
      : bus_(std::move(bus)),
        store_(std::move(store)),
        statistic_(store_),
        goals_(game::GoalProcessor::create(bus_, std::make_shared<game::testing::FakeGameTexts>(), store_)),
        settings_(std::make_shared<setting::GameSettings>(setting::GameSettings::fromXmlText(
            "<settings><BombChargerScore>100</BombChargerScore><SecondsForLevel>90</SecondsForLevel>"
            "<TileHitRadius>24</TileHitRadius><BackgroundsForLevels>1</BackgroundsForLevels></settings>"))),
        subscriptions_(bus_) {}

  void listen() {
    // Weak, because the subscriptions are a member of this same object; a shared pointer held
    // there would keep it alive for ever.
    const std::weak_ptr<FakeGameplay> self = weak_from_this();
    subscriptions_.onScene(
        GuiEvent::GUI_LEVELENDPANEL_CLOSED, self,
        [](FakeGameplay& g, platform::Event& e) {
          // The event must carry a bool, true for a completed level; any other type makes any_cast
          // throw.
          if (std::any_cast<bool>(e.data())) {
            // The next level keeps the game score. From level 1 this gives level 2, and
            // startNewLevel() then moves the goal on.
            g.board_->init(g.levelNum() + 1, false);
            g.goals_->startNewLevel();
          } else {
            g.board_->init(1, true);
            g.goals_->reset();
            // Sent last, so whoever hears the restart finds level 1, zero scores and the goals
            // already reset.
            core::eventbus::send<game::RestartGame>(*g.bus_);
          }
        },
        GuiEvent::TOPIC);
    subscriptions_.onScene(
        GuiEvent::GUI_GAMEPANEL_ROOT_CREATED, self,
        [](FakeGameplay& g, platform::Event& e) {
          // Only the first root is taken; a later in-game screen does not replace it.
          if (!g.viewsRoot_) g.viewsRoot_ = std::any_cast<std::shared_ptr<display::Sprite>>(e.data());
        },
        GuiEvent::TOPIC);
    subscriptions_.onScene(
        GuiEvent::GUI_DOUBLESCOREPANEL_CLOSED, self,
        [](FakeGameplay& g) { core::eventbus::send<game::LevelFinished>(*g.bus_, g.getGameResult()); },
        GuiEvent::TOPIC);
    subscriptions_.onScene(
        GuiEvent::GUI_GAMEPANEL_SHOW, self,
        [](FakeGameplay& g) {
          // Only level 1 sets the mark; for later levels it is expected to stand from the game's
          // beginning.
          if (g.levelNum() == 1) g.store_->saveData(K::KEY_GAMEPLAYCONTROLLER_HAS_UNFINISHED_SESSION, true);
        },
        GuiEvent::TOPIC);
    subscriptions_.listen<game::SaveUnfinishedSessionState>(self, [](FakeGameplay& g) {
      // Saves the level number here and leaves the goal data to the processor. Scores are not
      // saved.
      g.store_->saveData(K::KEY_GAMEPLAYCONTROLLER_LEVELNUM, g.levelNum());
      g.goals_->saveUnfinishedSessionData();
    });
    subscriptions_.listen<game::LoadUnfinishedSessionState>(self, [](FakeGameplay& g) {
      if (g.refuseLoad) {
        // Withdraws the mark and returns before the board or the goals are touched, so a refused
        // load leaves the present game as it was.
        g.store_->saveData(K::KEY_GAMEPLAYCONTROLLER_HAS_UNFINISHED_SESSION, false);
        return;
      }
      // A store without a level number gives level 1. Both scores start from 0, since the save
      // holds none.
      g.board_->init(game::StoredValue::asInt(g.store_->loadOrSetDefaultData(K::KEY_GAMEPLAYCONTROLLER_LEVELNUM, 1), 1),
                     true);
      g.goals_->loadUnfinishedSessionData();
    });
  }

  std::shared_ptr<core::eventbus::ITovEventBus> bus_;
  std::shared_ptr<core::storage::IStorageManager> store_;
  game::GameStatistic statistic_;
  std::shared_ptr<game::GoalProcessor> goals_;
  std::shared_ptr<const setting::GameSettings> settings_;
  std::shared_ptr<FakeAchievementManager> achievements_ = std::make_shared<FakeAchievementManager>();
  std::shared_ptr<display::Sprite> viewsRoot_;
  // Declared last and so destroyed first: the handlers are gone before the members they use.
  core::eventbus::Subscriptions subscriptions_;
};

}  // namespace zandle::ui::test
