/*
 * Checks that a game interrupted at different moments can be saved, offered and resumed by a later
 * run. The first run plays and deactivates, and nextRun() builds a second controller over the same
 * store object, where LoadUnfinishedSessionState brings the game back. Two keys control the offer:
 * the flag says that a save is available, and the timestamp links it to the run that began the
 * game. The later tests damage a good save, by one rule at a time and then at random, and check
 * that construction withdraws the offer exactly when UnfinishedGameCheck finds a failure.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "game/gameplay/controller/UnfinishedGameCheck.h"
#include "game/gameplay/controller/support/ControllerFixture.h"

namespace zandle::game::testing {
namespace {

using core::eventbus::send;
using K = setting::StorageConstants;
using ui::GuiEvent;
using Values = std::map<std::string, nlohmann::json>;

constexpr const char* FLAG = K::KEY_GAMEPLAYCONTROLLER_HAS_UNFINISHED_SESSION;
constexpr const char* STAMP = K::KEY_GAMEPLAYCONTROLLER_UNFINISHED_SESSION_TIMESTAMP;

// The keys of a save, in the order the participants write them (the view's are the recording view's:
// none), then the flag.
std::vector<std::string> saveKeys() {
  // Compared with the recorded writes as a list, so order and completeness both count: 18 single
  // keys, 100 cells, then the flag, 119 in all.
  std::vector<std::string> keys = {K::KEY_GAMEPLAYCONTROLLER_LEVELNUM,
                                   K::KEY_GAMEPLAYCONTROLLER_ISGOALACHIEVED,
                                   K::KEY_POWERUPMANAGER_BOMB_POWERUPS_COUNT,
                                   K::KEY_POWERUPMANAGER_IS_BOMB_POWERUP_CHARGER_ACTIVE,
                                   K::KEY_POWERUPMANAGER_BOMB_POWERUP_CHARGER_SCORE_VALUE,
                                   K::KEY_POWERUPMANAGER_PREV_GAME_SCORE,
                                   K::KEY_POWERUPMANAGER_ARE_ALL_TILES_CLEAR,
                                   K::KEY_GOALPROCESSOR_LAST_ACHIEVED_GOAL_INDEX,
                                   K::KEY_GOALPROCESSOR_IS_CURRENT_LEVEL_GOAL_ACHIEVED,
                                   K::KEY_BOARD_TOP_EMPTY_ROWS_COUNT,
                                   K::KEY_BOARD_RIGHT_EMPTY_COLUMNS_COUNT,
                                   K::KEY_BOARD_LEFT_EMPTY_COLUMNS_COUNT,
                                   K::KEY_BOARD_GAME_SCORE,
                                   K::KEY_BOARD_LEVEL_SCORE,
                                   K::KEY_BOARD_BEST_WORD,
                                   K::KEY_BOARD_BEST_WORD_SCORE,
                                   K::KEY_BOARD_CURRENT_LEVEL,
                                   K::KEY_BOARD_ARE_ALL_TILES_CLEARED};
  for (int c = 0; c < 10; ++c) {
    for (int r = 0; r < 10; ++r) keys.push_back(K::tileAtKey(c, r));
  }
  // Last on purpose: the save is not put on offer before everything it consists of has been
  // written.
  keys.push_back(FLAG);
  return keys;
}

// The game's state keys only: what a resumed game must save again unchanged. A save taken while a wipe
// was pending holds the wiped cells empty, and the resumed grid has settled: then the cells are left out
// and the grids compared after the fall.
Values stateOf(const Values& all, bool withCells = true) {
  Values state;
  for (const std::string& key : saveKeys()) {
    // True when the key starts with the cell prefix, since the search is allowed to match at
    // position 0 only.
    const bool cell = key.rfind(K::KEY_BOARD_TILE_AT_PREFIX, 0) == 0;
    // A key missing from the store is left out here, so a save that lost it still differs from one
    // that has it.
    if (key != FLAG && all.count(key) && (withCells || !cell)) state[key] = all.at(key);
  }
  return state;
}

class UnfinishedGameTest : public ::testing::Test {
 protected:
  // Only builds the fixture. No controller exists until firstGameBegun(), so a test can begin with
  // an empty store.
  UnfinishedGameTest() { first = std::make_unique<ControllerFixture>(); }

  // A later run over the same store: the controller, the board root and the first deal.
  std::unique_ptr<ControllerFixture> nextRun() {
    // The store object is shared, not copied, so whatever this run writes is also seen through
    // first->store.
    auto run = std::make_unique<ControllerFixture>(BoardFixture::defaultRows(), first->store);
    // Moves the clock before the run can begin a game, so its timestamp differs from the first
    // run's.
    run->clock->advance(std::chrono::minutes(5));
    run->makeAndStart();
    return run;
  }
  static void resume(ControllerFixture& run) { send<LoadUnfinishedSessionState>(*run.bus); }

  void firstGameBegun() {
    first->makeAndStart();
    first->begin();
  }
  void submitCat(ControllerFixture& run) {
    run.drag({{0, 0}, {1, 0}, {2, 0}});
    run.settle();
  }

  // The first run's save, resumed by a later run, saves again to the same state and shows its grid.
  void expectResumedAsSaved(const std::vector<std::string>& grid, bool settledCells = false) {
    ASSERT_EQ(first->store->values.at(FLAG), true);
    // Copied before the next run exists, because that run writes to the same map.
    const Values saved = stateOf(first->store->values, !settledCells);
    auto run = nextRun();
    resume(*run);
    EXPECT_TRUE(run->board()->lastRestoreAccepted());
    // Resuming does not use the save up; it stays on offer in case this run ends early.
    EXPECT_EQ(run->store->values.at(FLAG), true);
    EXPECT_EQ(run->controller->levelNum(), first->controller->levelNum());
    EXPECT_EQ(run->controller->isGoalAchieved(), first->controller->isGoalAchieved());
    EXPECT_EQ(run->board()->gameScore(), first->board()->gameScore());
    EXPECT_EQ(run->board()->levelScore(), first->board()->levelScore());
    EXPECT_EQ(run->controller->powerupManager()->getInstancesCount(typeid(IBombTilePowerup)),
              first->controller->powerupManager()->getInstancesCount(typeid(IBombTilePowerup)));
    run->store->writes.clear();
    // No begin() has happened yet: resuming alone gives the run the right to save, and saving at
    // once must give the same state.
    run->deactivate();
    EXPECT_EQ(stateOf(run->store->values, !settledCells), saved);
    // Play has to run before a wipe or fall caught by the save can finish, and only then can the
    // grids be compared.
    run->begin();
    run->settle();
    EXPECT_EQ(run->grid(), grid);
  }

  std::unique_ptr<ControllerFixture> first;
};

TEST_F(UnfinishedGameTest, TheSaveWritesItsKeysInOrderThenTheFlagInOneBatch) {
  firstGameBegun();
  // Leaves the writes of the deactivation alone. The timestamp is not among them, because begin()
  // stored it earlier.
  first->store->writes.clear();
  first->deactivate();
  EXPECT_EQ(first->store->writes, saveKeys());
  EXPECT_EQ(first->store->values.at(STAMP), 1766851200123.0);
}

TEST_F(UnfinishedGameTest, BeginStoresTheTimestampAndTakesAnyOlderSaveOffOffer) {
  firstGameBegun();
  first->deactivate();
  auto run = nextRun();
  EXPECT_EQ(run->store->values.at(FLAG), true);  // still offered until this run begins a game
  run->begin();
  EXPECT_EQ(run->store->values.at(FLAG), false);
  // The later run's clock is five minutes ahead, so 300000 milliseconds are added: 1766851500123.
  EXPECT_EQ(run->store->values.at(STAMP), 1766851200123.0 + 5 * 60 * 1000);
}

TEST_F(UnfinishedGameTest, ResumedBeforeTheGoal) {
  firstGameBegun();
  submitCat(*first);
  first->deactivate();
  expectResumedAsSaved(first->grid());
}

TEST_F(UnfinishedGameTest, ResumedAfterTheGoalWithABombHeld) {
  firstGameBegun();
  submitCat(*first);
  // Meets the goal of level one before the save, so the resumed run must come back with the goal
  // already achieved.
  send<EmptyRowCreated>(*first->bus, 10);
  first->store->values[K::KEY_POWERUPMANAGER_BOMB_POWERUPS_COUNT] = 1;
  ASSERT_TRUE(first->controller->isGoalAchieved());
  first->deactivate();
  // Taken from the save: the manager's stock as stored before the save.
  expectResumedAsSaved(first->grid());
}

TEST_F(UnfinishedGameTest, ResumedJustAfterASubmission) {
  firstGameBegun();
  first->drag({{0, 2}, {1, 2}, {2, 2}});  // "bat", its wipe pending
  // Saved first, settled afterwards: the save holds the wiped cells empty, while the first run
  // goes on to give the grid that the resumed game must reach. The cells are therefore left out of
  // the state comparison.
  first->deactivate();
  first->settle();
  expectResumedAsSaved(first->grid(), true);
}

TEST_F(UnfinishedGameTest, ResumedDuringAFall) {
  firstGameBegun();
  first->drag({{0, 2}, {1, 2}, {2, 2}});
  first->view().completeMatchAnimation();
  // One step is enough to start the fall and too few to end it, which the assertion below confirms
  // before the save is taken.
  first->controller->updateLogic(ControllerFixture::STEP_MS);
  ASSERT_TRUE(first->parts->motion->isMovementInProgress());
  first->deactivate();
  first->settle();
  // The cells are compared here too, so a save taken in the middle of a fall must equal the one
  // the resumed run writes.
  expectResumedAsSaved(first->grid());
}

TEST_F(UnfinishedGameTest, AResumedGameBegunThenKilledIsOfferedAgain) {
  firstGameBegun();
  submitCat(*first);
  first->deactivate();
  const Values saved = stateOf(first->store->values);
  {
    auto run = nextRun();
    resume(*run);
    // Beginning a new game would clear the flag, as an earlier test shows. After a resume it must
    // not, or a kill before the next deactivation would lose the game.
    run->begin();  // keeps the save on offer
    EXPECT_EQ(run->store->values.at(FLAG), true);
  }  // killed: no deactivation
  auto again = nextRun();
  resume(*again);
  EXPECT_TRUE(again->board()->lastRestoreAccepted());
  EXPECT_EQ(again->board()->gameScore(), first->board()->gameScore());
  // The second run began play but did not deactivate, so the stored state must still be the first
  // run's.
  EXPECT_EQ(stateOf(again->store->values), saved);
}

TEST_F(UnfinishedGameTest, ARunThatNeverBeginsAGameLeavesAnEarlierSaveUntouched) {
  firstGameBegun();
  first->deactivate();
  const Values before = first->store->values;
  auto run = nextRun();
  run->deactivate();
  // Compares the whole store, flag and timestamp included. The run dealt a board but neither began
  // nor resumed a game, so its deactivation has nothing to save.
  EXPECT_EQ(run->store->values, before);
}

TEST_F(UnfinishedGameTest, AfterTheFlagIsClearedNothingIsSaved) {
  firstGameBegun();
  first->store->values[FLAG] = false;  // as the level-end screen does after a failed level
  // No longer the timestamp this run began with, so the deactivation finds no game of its own to
  // save.
  first->store->values[STAMP] = -1;
  first->events.sent.clear();
  first->deactivate();
  EXPECT_EQ(first->count(SaveUnfinishedSessionState::TYPE), 0);
  EXPECT_EQ(first->store->values.at(FLAG), false);
}

TEST_F(UnfinishedGameTest, NothingIsResumedWhenNoSaveIsOffered) {
  auto run = nextRun();
  const int score = run->board()->gameScore();
  resume(*run);
  EXPECT_EQ(run->board()->gameScore(), score);
  // The refused request is reported once and leaves the dealt game as it was.
  EXPECT_EQ(run->faults.size(), 1u);
}

// ---- Hostile stores ----

struct Damage {
  const char* name;
  std::string key;
  nlohmann::json value;
  // Needed where the check names a key other than the damaged one: a cell with bad text is
  // reported under the common cell prefix.
  std::string namedKey;  // empty: the damaged key itself
};

class HostileStoreTest : public UnfinishedGameTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(HostileStoreTest, EachBrokenRuleDiscardsTheSaveAtConstructionNamingItsKey) {
  firstGameBegun();
  submitCat(*first);
  first->deactivate();
  // The save must pass before the damage, so that the failure found next is due to the one changed
  // value.
  ASSERT_EQ(UnfinishedGameCheck::firstFailure(*first->store), std::nullopt);
  const Damage& d = GetParam();
  first->store->values[d.key] = d.value;
  const std::string named = d.namedKey.empty() ? d.key : d.namedKey;
  ASSERT_EQ(UnfinishedGameCheck::firstFailure(*first->store), named);

  auto run = std::make_unique<ControllerFixture>(BoardFixture::defaultRows(), first->store);
  // make() without a start: the fault must be there already, which shows that the save is
  // discarded before any deal.
  run->make();
  ASSERT_EQ(run->faults.size(), 1u);
  EXPECT_NE(run->faults[0].find("\"" + named + "\""), std::string::npos) << run->faults[0];
  // The flag takes the save off offer, and -1 keeps any run from claiming it by timestamp.
  EXPECT_EQ(run->store->values.at(FLAG), false);
  EXPECT_EQ(run->store->values.at(STAMP), -1);
  run->controller->startGame();
  resume(*run);  // nothing on offer: a new game
  EXPECT_EQ(run->board()->gameScore(), 0);
  EXPECT_EQ(run->controller->levelNum(), 1);
}

// The save under test is level one after "cat", with the goal still open. Some values have the
// wrong kind, such as 1 where a boolean belongs. Others are out of range, such as row 10 when rows
// run from 0 to 9. The rest are valid alone but contradict another key: a level score of 1000000
// exceeds the game score, and an empty-line index of 9 points at a row that still holds tiles.
INSTANTIATE_TEST_SUITE_P(
    Rules, HostileStoreTest,
    ::testing::Values(Damage{"levelKind", K::KEY_GAMEPLAYCONTROLLER_LEVELNUM, "one", ""},
                      Damage{"levelZero", K::KEY_GAMEPLAYCONTROLLER_LEVELNUM, 0, ""},
                      Damage{"boardLevelApart", K::KEY_BOARD_CURRENT_LEVEL, 2, ""},
                      Damage{"goalFlagApart", K::KEY_GOALPROCESSOR_IS_CURRENT_LEVEL_GOAL_ACHIEVED, true, ""},
                      Damage{"goalIndexAhead", K::KEY_GOALPROCESSOR_LAST_ACHIEVED_GOAL_INDEX, 0, ""},
                      Damage{"goalFlagKind", K::KEY_GAMEPLAYCONTROLLER_ISGOALACHIEVED, 1, ""},
                      Damage{"bombsNegative", K::KEY_POWERUPMANAGER_BOMB_POWERUPS_COUNT, -1, ""},
                      Damage{"chargeNegative", K::KEY_POWERUPMANAGER_BOMB_POWERUP_CHARGER_SCORE_VALUE, -5, ""},
                      Damage{"prevScoreAhead", K::KEY_POWERUPMANAGER_PREV_GAME_SCORE, 1000000, ""},
                      Damage{"chargerBeforeGoal", K::KEY_POWERUPMANAGER_IS_BOMB_POWERUP_CHARGER_ACTIVE, true, ""},
                      Damage{"levelOverBeforeGoal", K::KEY_GUIMANAGER_LEVEL_GAMEPLAY_COMPLETED, true, ""},
                      Damage{"topRowsAhead", K::KEY_BOARD_TOP_EMPTY_ROWS_COUNT, 3, ""},
                      Damage{"leftColumnsAhead", K::KEY_BOARD_LEFT_EMPTY_COLUMNS_COUNT, 1, ""},
                      Damage{"levelScoreAhead", K::KEY_BOARD_LEVEL_SCORE, 1000000, ""},
                      Damage{"cellKind", K::tileAtKey(4, 9), 5, ""},
                      Damage{"cellNotALetter", K::tileAtKey(4, 9), "ab", K::KEY_BOARD_TILE_AT_PREFIX},
                      Damage{"rowIndexOutside", K::KEY_BOARDVIEW_EMPTYLINE_ROW_INDEX, 10, ""},
                      Damage{"rowIndexOverTiles", K::KEY_BOARDVIEW_EMPTYLINE_ROW_INDEX, 9, ""},
                      Damage{"columnFlagOverTiles", K::emptyColumnFlagKey(3), true, ""},
                      Damage{"coverKind", K::emptyTileCoverAtKey(2, 2), "yes", ""}),
    [](const auto& info) { return info.param.name; });

TEST_F(UnfinishedGameTest, RandomStoresNeverCrashAndWhatTheCheckPassesTheBoardAccepts) {
  firstGameBegun();
  submitCat(*first);
  first->deactivate();
  const Values good = first->store->values;
  std::vector<std::string> keys;
  for (const auto& [key, value] : good) keys.push_back(key);
  // The recording view saves none of its own keys, so they are added by hand; otherwise the random
  // damage would not reach the rules about them.
  for (int c = 0; c < 10; ++c) keys.push_back(K::emptyColumnFlagKey(c));
  keys.push_back(K::KEY_BOARDVIEW_EMPTYLINE_ROW_INDEX);
  // Mixes kinds and edges: 9 and 10 are the last row and the first one outside, -2147483649 is one
  // below the smallest 32-bit integer, 1e300 fits no integer type and 2.5 is not whole.
  const std::vector<nlohmann::json> values = {nullptr,
                                              true,
                                              false,
                                              0,
                                              1,
                                              -1,
                                              2,
                                              9,
                                              10,
                                              1e300,
                                              -2147483649.0,
                                              2.5,
                                              "",
                                              "a",
                                              "z",
                                              "*",
                                              "ab",
                                              "1",
                                              nlohmann::json::array()};
  // A fixed seed makes a failing round come back with the same damage.
  std::mt19937 random(20261227);
  int passed = 0;
  for (int round = 0; round < 200; ++round) {
    auto store = std::make_shared<test::FakeGameStore>();
    store->values = good;
    // One to three changes. The same key may be drawn twice, and a drawn value may happen to be
    // valid, so some stores still pass.
    const int damaged = 1 + static_cast<int>(random() % 3);
    for (int i = 0; i < damaged; ++i) {
      store->values[keys[random() % keys.size()]] = values[random() % values.size()];
    }
    // The flag is among the keys that can be damaged. Setting it again puts every store on offer,
    // so the decision rests on the other values.
    store->values[FLAG] = true;
    ControllerFixture run(BoardFixture::defaultRows(), store);
    run.makeAndStart();
    const bool offered = store->values.at(FLAG) == true;
    // Asked after construction, when the controller has already kept or withdrawn the offer; both
    // answers must agree in either direction.
    EXPECT_EQ(offered, !UnfinishedGameCheck::firstFailure(*store).has_value());
    // Sent even when nothing is on offer, since a refused request must leave a playable game too.
    resume(run);
    if (offered) {
      ++passed;
      EXPECT_TRUE(run.board()->lastRestoreAccepted()) << "round " << round;
      EXPECT_EQ(run.board()->levelNumber(), run.controller->levelNum());
    }
    run.begin();
    // Lets the board run for a while after either outcome, so bad state that was let in has a
    // chance to show itself.
    for (int step = 0; step < 50; ++step) run.controller->updateLogic(ControllerFixture::STEP_MS);
  }
  // Guards against a check that rejects everything, which would skip the board's assertions in all
  // 200 rounds.
  EXPECT_GT(passed, 0);
}

}  // namespace
}  // namespace zandle::game::testing
