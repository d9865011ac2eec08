/*
 * Drives the gameplay controller through bus events and panel events, then checks what it sends,
 * plays, stores and reports to analytics. A test builds the controller with make() or
 * makeAndStart(), calls begin() to let play run, and then drags tiles or sends an event. The
 * fixture's recorders keep everything from construction on, so a test clears a recorder just
 * before the step it measures. The last part runs one bomb drag through a table of board states
 * and checks stock, sound, explosion and mark together.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/gameplay/controller/support/ControllerFixture.h"

namespace zandle::game::testing {
namespace {

using core::eventbus::send;
using ui::GuiEvent;

class GamePlayControllerTest : public ::testing::Test, public ControllerFixture {
 protected:
  // Pairs are column then row, with row 0 at the top, so this selects the first three tiles of the
  // top row, "cat". drag() leaves the word's wipe pending; settle() lets it finish before the test
  // goes on.
  void submitCat() {
    drag({{0, 0}, {1, 0}, {2, 0}});
    settle();
  }
  // The board's cleared lines reach every goal: the goal processor announces it.
  void meetGoal() { send<EmptyRowCreated>(*bus, 10); }
};

// ---- Flow ----

TEST_F(GamePlayControllerTest, StartDealsOnceWithScoreZeroResetsAndBeginsOneSession) {
  make();
  // Drops what construction sent, so the single score 0 below can come only from startGame().
  events.sent.clear();
  controller->startGame();
  EXPECT_EQ(events.payloads<GameScoreChanged>(), std::vector<int>{0});
  // The power-up manager's reset announces each kind removed, after the deal.
  const auto types = events.sentTypes();
  // The types are in order of sending, so the smaller iterator is the earlier event. Without a
  // deal, find() returns end() and the comparison fails.
  const auto deal = std::find(types.begin(), types.end(), GameScoreChanged::TYPE);
  const auto removed = std::find(types.begin(), types.end(), PowerupRemovedFromInventory::TYPE);
  EXPECT_LT(deal, removed);
  EXPECT_EQ(analytics->operations(), std::vector<std::string>{"beginSession"});
  EXPECT_EQ(view().root, root);
  EXPECT_EQ(controller->levelNum(), 1);
  EXPECT_FALSE(controller->isGoalAchieved());
  EXPECT_FALSE(controller->isPaused());
}

TEST_F(GamePlayControllerTest, StartWithoutABoardRootIsOneSoftFaultAndStillDeals) {
  // Bypasses make(), which also announces a board root, so the controller starts with none.
  controller = GamePlayController::create(services(), settings, parts);
  controller->startGame();
  EXPECT_EQ(faults.size(), 1u);
  EXPECT_EQ(view().root, nullptr);
  EXPECT_EQ(events.payloads<GameScoreChanged>(), std::vector<int>{0});
}

TEST_F(GamePlayControllerTest, OnlyTheFirstBoardRootCounts) {
  makeAndStart();
  // A second, different sprite arrives after the first root is in use; replacing the first would
  // split the view and the particles between two roots.
  gui(GuiEvent::GUI_GAMEPANEL_ROOT_CREATED, std::make_shared<display::Sprite>());
  EXPECT_EQ(controller->viewsRoot(), root);
  EXPECT_EQ(controller->particleManager()->rootForBoardParticles(), root);
}

TEST_F(GamePlayControllerTest, AGoalMetFreezesTheGoalAndPlaysItsSound) {
  makeAndStart();
  begin();
  meetGoal();
  EXPECT_TRUE(controller->isGoalAchieved());
  EXPECT_TRUE(controller->isLevelCompleted());
  // Sounds from the start are still in the list, so only the last one is compared.
  EXPECT_EQ(sound->played().back(), "goalAchieved");
}

TEST_F(GamePlayControllerTest, TimeOverSavesTheStatisticsThenFinishesTheLevel) {
  makeAndStart();
  begin();
  submitCat();
  // begin() has already written to the store. Clearing leaves the six statistic keys as the only
  // writes expected from the end of the level.
  store->writes.clear();
  send<TimeOver>(*bus);
  EXPECT_EQ(store->values.at("stat.bestWord"), "cat");
  EXPECT_EQ(store->writes.size(), 6u);
  const auto finished = events.payloads<LevelFinished>();
  ASSERT_EQ(finished.size(), 1u);
  // The event carries the controller itself as the result, so a listener reads its values through
  // IGameResult.
  EXPECT_EQ(finished[0].get(), static_cast<IGameResult*>(controller.get()));
}

TEST_F(GamePlayControllerTest, LevelEndClosedWithSuccessDealsTheNextLevelKeepingTheScore) {
  makeAndStart();
  begin();
  submitCat();
  const int score = board()->gameScore();
  // A score of zero could not tell a kept score from a reset one.
  ASSERT_GT(score, 0);
  meetGoal();
  gui(GuiEvent::GUI_LEVELENDPANEL_SHOW);
  EXPECT_TRUE(controller->isPaused());
  EXPECT_TRUE(board()->paused());
  // Only what closing the panel sends is counted: one score, equal to the old one, and one
  // StartNextLevel.
  events.sent.clear();
  gui(GuiEvent::GUI_LEVELENDPANEL_CLOSED, true);
  EXPECT_EQ(controller->levelNum(), 2);
  EXPECT_FALSE(controller->isGoalAchieved());
  EXPECT_EQ(board()->levelNumber(), 2);
  EXPECT_EQ(events.payloads<GameScoreChanged>(), std::vector<int>{score});
  const auto next = events.payloads<StartNextLevel>();
  ASSERT_EQ(next.size(), 1u);
  EXPECT_EQ(next[0].number(), 2);
  EXPECT_EQ(next[0].goal()->orderNumber(), 2);
  EXPECT_TRUE(controller->isPaused());  // until the next Begin
}

TEST_F(GamePlayControllerTest, LevelEndClosedWithoutSuccessRestartsOnceWithOneSession) {
  makeAndStart();
  begin();
  gui(GuiEvent::GUI_LEVELENDPANEL_SHOW);
  events.sent.clear();
  gui(GuiEvent::GUI_LEVELENDPANEL_CLOSED, false);
  EXPECT_EQ(count(RestartGame::TYPE), 1);
  EXPECT_EQ(events.payloads<GameScoreChanged>(), std::vector<int>{0});
  // Analytics is not cleared in this test, so the list starts with the first game's session. The
  // restart must close that session before it opens the next, and do so once.
  EXPECT_EQ(analytics->operations(), (std::vector<std::string>{"beginSession", "endSession", "beginSession"}));
  EXPECT_TRUE(controller->isPaused());  // until the goals screen's Begin
}

TEST_F(GamePlayControllerTest, ARestartAfterTheGoalWasMetLeavesTheNewLevelOneOpen) {
  makeAndStart();
  begin();
  meetGoal();
  // The goal is met at this point, so a flag left over from the old game would make the result
  // below report a completed level.
  send<RestartGame>(*bus);
  EXPECT_FALSE(controller->isGoalAchieved());
  EXPECT_EQ(controller->levelNum(), 1);
  send<TimeOver>(*bus);
  const auto finished = events.payloads<LevelFinished>();
  ASSERT_EQ(finished.size(), 1u);
  EXPECT_FALSE(finished[0]->isLevelCompleted());
}

TEST_F(GamePlayControllerTest, TheDoubleScoreCloseCountsTheLevelInTheStatistics) {
  makeAndStart();
  begin();
  submitCat();
  // This panel ends the level without a TimeOver event, yet it must save the statistics and finish
  // the level just once, as the time-over path does.
  gui(GuiEvent::GUI_DOUBLESCOREPANEL_CLOSED);
  EXPECT_EQ(store->values.at("stat.bestWord"), "cat");
  EXPECT_EQ(store->values.at("stat.bestScore"), board()->gameScore());
  EXPECT_EQ(events.payloads<LevelFinished>().size(), 1u);
}

TEST_F(GamePlayControllerTest, FromLevelFiftyOneTheGoalIsTheFiftieth) {
  makeAndStart();
  for (int level = 1; level <= 50; ++level) {
    // Needed on every pass, because dealing the next level leaves the controller paused.
    begin();
    meetGoal();
    gui(GuiEvent::GUI_LEVELENDPANEL_SHOW);
    gui(GuiEvent::GUI_LEVELENDPANEL_CLOSED, true);
  }
  // Closing level n starts level n + 1, so the 50 events are for levels 2 to 51. Index 48 is level
  // 50 and index 49 is level 51, and both carry goal 50.
  const auto next = events.payloads<StartNextLevel>();
  ASSERT_EQ(next.size(), 50u);
  EXPECT_EQ(next.back().number(), 51);
  ASSERT_TRUE(next.back().goal());
  EXPECT_EQ(next.back().goal()->orderNumber(), 50);
  EXPECT_EQ(next[48].goal()->orderNumber(), 50);  // level 50
}

TEST_F(GamePlayControllerTest, StepsReachTheBoardOnlyWhileNotPaused) {
  makeAndStart();
  begin();
  // Row 2 has two rows above it, so wiping this word gives the board something to move. A word in
  // the top row would leave nothing to fall.
  drag({{0, 2}, {1, 2}, {2, 2}});  // "bat": the tiles above it fall
  view().completeMatchAnimation();
  controller->pauseGame();
  // The loop after resumeGame() has the same limit of 200 steps and must finish the fall, which
  // shows that these steps were enough and that the pause held them back.
  for (int i = 0; i < 200; ++i) controller->updateLogic(STEP_MS);
  EXPECT_TRUE(parts->motion->isMovementInProgress());
  controller->resumeGame();
  for (int i = 0; i < 200 && parts->motion->isMovementInProgress(); ++i) controller->updateLogic(STEP_MS);
  EXPECT_FALSE(parts->motion->isMovementInProgress());
}

// ---- Sounds ----

TEST_F(GamePlayControllerTest, ChoosingAndUnchoosingATilePlaysSelectTile) {
  makeAndStart();
  begin();
  sound->calls.clear();
  drag({{0, 0}, {1, 0}, {2, 0}});
  EXPECT_EQ(sound->played(), (std::vector<std::string>{"selectTile", "selectTile", "selectTile"}));
}

TEST_F(GamePlayControllerTest, TheForcedClearPlaysOnlyWithASelection) {
  makeAndStart();
  begin();
  sound->calls.clear();
  send<TileForceSelectionToRemove>(*bus);
  EXPECT_TRUE(sound->played().empty());
  BoardFixture::tileBegin(board()->getTile(0, 0));
  // The touch starts and does not end, so one tile stays selected. drag() would go on to submit
  // its tiles.
  view().controller.lock()->onTapStart(centre(0), centre(0));
  ASSERT_EQ(board()->getSelectedString(), "c");
  // Selecting the tile made a selectTile sound of its own; without this the list would hold two.
  sound->calls.clear();
  send<TileForceSelectionToRemove>(*bus);
  EXPECT_EQ(sound->played(), std::vector<std::string>{"selectTile"});
  EXPECT_EQ(board()->getSelectedString(), "");
}

TEST_F(GamePlayControllerTest, MuteAndMusicAtConstruction) {
  struct Case {
    // No value means that the key is missing from the store.
    std::optional<bool> stored;
    std::vector<std::string> calls;
  };
  // A missing key behaves like false. With mute on, the music is still started, but after pauseAll
  // and at volume 0.
  for (const Case& c : {Case{std::nullopt, {"resumeAll", "volume 0 1", "play backgroundMusic 0 0.5 -1"}},
                        Case{false, {"resumeAll", "volume 0 1", "play backgroundMusic 0 0.5 -1"}},
                        Case{true, {"pauseAll", "volume 0 0", "play backgroundMusic 0 0.5 -1"}}}) {
    // Mute is read at construction, so each case needs its own fixture, with the store filled
    // before make().
    ControllerFixture f;
    if (c.stored) f.store->values["settings.isSoundMute"] = *c.stored;
    f.make();
    EXPECT_EQ(f.sound->calls, c.calls);
    // The default is written back, so a missing key is stored as false.
    EXPECT_EQ(f.store->values.at("settings.isSoundMute"), c.stored.value_or(false));
  }
}

TEST_F(GamePlayControllerTest, ASubmittedWordEarnsItsAchievement) {
  makeAndStart();
  begin();
  submitCat();
  const auto earned = events.payloads<AchievementCompleted>();
  ASSERT_EQ(earned.size(), 1u);
  EXPECT_EQ(earned[0]->id(), 21);
}

// ---- The bomb drag ----

struct BombCase {
  // Becomes the last part of the test's name, so it may hold only letters, digits and underscores.
  const char* name;
  int bombs;
  bool paused;
  bool boardBusy;
  int column, row;  // where the drag ends; row 10 is below the board
  bool taken;
};

class BombDragTest : public GamePlayControllerTest, public ::testing::WithParamInterface<BombCase> {};

TEST_P(BombDragTest, ABombIsTakenOnlyWhenTheBoardAppliesItAndTheMarkAlwaysGoes) {
  const BombCase& c = GetParam();
  makeAndStart();
  begin();
  // The stock is put in the store and the manager is told to load it, which gives an exact count
  // without earning bombs through play.
  store->values["powerupManager.bombPowerupsCount"] = c.bombs;
  controller->powerupManager()->loadUnfinishedSessionData();
  if (c.boardBusy) drag({{0, 0}, {1, 0}, {2, 0}});  // its wipe is pending
  if (c.paused) gui(GuiEvent::GUI_LEVELENDPANEL_SHOW);
  events.sent.clear();
  sound->calls.clear();
  // Drops what the setup recorded, above all the word in the boardBusy case, so a startMatch found
  // later belongs to the bomb.
  view().calls.clear();
  dragBomb(c.column, c.row);
  EXPECT_EQ(events.payloads<PowerupApplied>().size(), c.taken ? 1u : 0u);
  // A taken bomb lowers the stock by one, from 2 to 1 in the first case. A refused one leaves it
  // alone, so the drag costs nothing.
  EXPECT_EQ(controller->powerupManager()->getInstancesCount(typeid(IBombTilePowerup)), c.taken ? c.bombs - 1 : c.bombs);
  EXPECT_EQ(sound->played(), c.taken ? std::vector<std::string>{"applyBombPowerup"} : std::vector<std::string>{});
  const bool exploded = std::find(view().calls.begin(), view().calls.end(), "startMatch") != view().calls.end();
  EXPECT_EQ(exploded, c.taken);
  EXPECT_EQ(board()->getTileMarkedByPowerup(), nullptr);
}

// Each refused case differs from the first in one condition. The last three hold a bomb, so an
// empty stock cannot be what refuses them, and row 12 lies outside the board's rows 0 to 9.
INSTANTIATE_TEST_SUITE_P(Cases, BombDragTest,
                         ::testing::Values(BombCase{"taken", 2, false, false, 5, 5, true},
                                           BombCase{"noStock", 0, false, false, 5, 5, false},
                                           BombCase{"paused", 1, true, false, 5, 5, false},
                                           BombCase{"boardBusy", 1, false, true, 5, 5, false},
                                           BombCase{"noMarkedTile", 1, false, false, 5, 12, false}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace zandle::game::testing
