/*
 * Runs the unfinished-game save on the real file store, to check what reaches the disk. One test
 * reopens the folder and reads the timestamp and the flag back. The other forks a child that saves
 * two known games in turn, kills it at a varying moment, then reopens the folder and accepts
 * either no save on offer or one whole game. A save that is on offer must also pass
 * UnfinishedGameCheck and be resumed by a new run.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "core/storage/StorageManagerLocalStore.h"
#include "game/gameplay/controller/UnfinishedGameCheck.h"
#include "game/gameplay/controller/support/ControllerFixture.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace zandle::game::testing {
namespace {

using core::eventbus::send;
using K = setting::StorageConstants;
using Values = std::map<std::string, nlohmann::json>;

constexpr const char* FLAG = K::KEY_GAMEPLAYCONTROLLER_HAS_UNFINISHED_SESSION;
// Ties a save to the run that began the game: a deactivation saves only while the stored value
// matches the run's own.
constexpr const char* STAMP = K::KEY_GAMEPLAYCONTROLLER_UNFINISHED_SESSION_TIMESTAMP;

// Enough keys to tell two games apart: 11 single values and the 100 cells of the ten by ten board.
std::vector<std::string> stateKeys() {
  std::vector<std::string> keys = {K::KEY_GAMEPLAYCONTROLLER_LEVELNUM,
                                   K::KEY_GAMEPLAYCONTROLLER_ISGOALACHIEVED,
                                   K::KEY_POWERUPMANAGER_BOMB_POWERUPS_COUNT,
                                   K::KEY_POWERUPMANAGER_BOMB_POWERUP_CHARGER_SCORE_VALUE,
                                   K::KEY_POWERUPMANAGER_PREV_GAME_SCORE,
                                   K::KEY_GOALPROCESSOR_LAST_ACHIEVED_GOAL_INDEX,
                                   K::KEY_BOARD_GAME_SCORE,
                                   K::KEY_BOARD_LEVEL_SCORE,
                                   K::KEY_BOARD_BEST_WORD,
                                   K::KEY_BOARD_BEST_WORD_SCORE,
                                   K::KEY_BOARD_CURRENT_LEVEL};
  for (int c = 0; c < 10; ++c) {
    for (int r = 0; r < 10; ++r) keys.push_back(K::tileAtKey(c, r));
  }
  return keys;
}

Values stateIn(core::storage::IStorageManager& store) {
  Values state;
  // A missing key becomes JSON null instead of being left out, so a lost key shows up as a
  // difference.
  for (const auto& key : stateKeys()) state[key] = store.loadData(key).value_or(nullptr);
  return state;
}

class UnfinishedGameStoreTest : public ::testing::Test {
 protected:
  std::shared_ptr<core::storage::IStorageManager> open() {
    return std::make_shared<core::storage::StorageManagerLocalStore>("brimholt", folder.str());
  }
  // A run on the real store whose game has begun; its word is "cat" or "bat".
  std::unique_ptr<ControllerFixture> runWithWord(const std::shared_ptr<core::storage::IStorageManager>& store,
                                                 bool cat) {
    auto run = std::make_unique<ControllerFixture>();
    // Must be set before makeAndStart(), which builds the controller over the store.
    run->realStore = store;
    run->makeAndStart();
    run->begin();
    if (cat) {
      run->drag({{0, 0}, {1, 0}, {2, 0}});
    } else {
      run->drag({{0, 2}, {1, 2}, {2, 2}});
    }
    run->settle();
    return run;
  }

  test::TempFolder folder;
  test::LogCapture log;
};

TEST_F(UnfinishedGameStoreTest, TheTimestampRoundTripsExactlyAndTheSameRunSavesAgain) {
  auto store = open();
  auto run = runWithWord(store, true);
  run->clock->set(1766851200123);
  run->deactivate();
  {
    auto reopened = open();
    // Milliseconds of this size are far below 2^53, so a double holds them exactly; any loss comes
    // from writing or reading the file.
    EXPECT_EQ(reopened->loadData(STAMP), nlohmann::json(1766851200123.0));
    EXPECT_EQ(reopened->loadData(FLAG), nlohmann::json(true));
  }
  run->events.sent.clear();
  // The first save must not end the run's claim on the stored timestamp, or a game put in the
  // background twice would lose its later moves.
  run->deactivate();
  EXPECT_EQ(run->count(SaveUnfinishedSessionState::TYPE), 1);
}

// A child saves two known games in turn, each in one batch, and is killed at seeded moments: what the
// next start finds is either nothing on offer or exactly one of the two.
TEST_F(UnfinishedGameStoreTest, AKilledSaveLeavesNothingOrOneWholeGame) {
  Values known[2];
  {
    // The expected states are made in another folder, so the child's folder holds nothing but the
    // child's own saves.
    test::TempFolder elsewhere;
    for (int g = 0; g < 2; ++g) {
      auto store = std::make_shared<core::storage::StorageManagerLocalStore>("brimholt", elsewhere.str());
      auto run = runWithWord(store, g == 0);
      run->deactivate();
      known[g] = stateIn(*store);
    }
  }
  // If the games were equal, a mixture of the two could not be noticed.
  ASSERT_NE(known[0], known[1]);

  std::mt19937 random(1227);
  int offered = 0;
  for (int round = 0; round < 12; ++round) {
    SCOPED_TRACE(round);
    // Without an empty folder, a save from an earlier round could pass for this round's.
    std::filesystem::remove_all(folder.path());
    std::filesystem::create_directories(folder.path());
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(fds[0]);
      auto store = open();
      auto a = runWithWord(store, true);
      auto b = runWithWord(store, false);
      // Both runs hold the same timestamp, so each deactivation saves its own game.
      a->deactivate();
      // Sent after one complete save, so the kill falls into the saving loop and not into the
      // start-up.
      const char ready = 1;
      if (write(fds[1], &ready, 1) != 1) _exit(2);
      // The child must not return into the test runner, so it leaves only by _exit() or by the
      // kill.
      for (;;) {
        b->deactivate();
        a->deactivate();
      }
    }
    // With the parent's copy of the write end closed, read() returns 0 if the child dies early;
    // otherwise it would wait forever.
    close(fds[1]);
    char ready = 0;
    ASSERT_EQ(read(fds[0], &ready, 1), 1);
    // Waits from 0 to 19999 microseconds. The seed repeats the delays, but not the exact point the
    // child has reached.
    usleep(static_cast<useconds_t>(random() % 20000));
    kill(child, SIGKILL);
    int status = 0;
    // Waits until the child is gone, so nobody writes to the folder while it is read.
    waitpid(child, &status, 0);
    close(fds[0]);
    ASSERT_TRUE(WIFSIGNALED(status));

    auto store = open();
    if (store->loadData(FLAG) != nlohmann::json(true)) continue;
    ++offered;
    ASSERT_EQ(UnfinishedGameCheck::firstFailure(*store), std::nullopt);
    const Values found = stateIn(*store);
    // Cells of one game with the score of the other would match neither state.
    EXPECT_TRUE(found == known[0] || found == known[1]);
    ControllerFixture next;
    next.realStore = store;
    next.makeAndStart();
    send<LoadUnfinishedSessionState>(*next.bus);
    EXPECT_TRUE(next.board()->lastRestoreAccepted());
    EXPECT_EQ(next.store->values.size(), 0u);  // the fake is unused
  }
  // Without this, a store that offered nothing in all 12 rounds would pass.
  EXPECT_GT(offered, 0);
}

}  // namespace
}  // namespace zandle::game::testing
