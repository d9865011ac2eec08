/*
 * Checks that a batch of saves on StorageManagerLocalStore reaches the SQLite file as a whole or
 * not at all. The tests fill 250 keys with one value, overwrite them inside a batch, and then
 * compare what the writing manager returns with what a second manager reads from the same file.
 * Batches end normally, by an exception, against a locked database and by a killed process. Since
 * a burst gives all its keys the same value, a set with one element means the batch was not split.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <memory>
#include <set>
#include <stdexcept>
#include <string>

#include "core/storage/StorageManagerLocalStore.h"
#include "platform/store/SqliteLocalStore.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

using namespace zandle;
using namespace zandle::core::storage;
using namespace zandle::platform::store;
using Value = IStorageManager::Value;

namespace {

constexpr const char* NAME = "brimholt";
constexpr int KEYS = 250;

// Gives each index its own key: 39 becomes board.tileAt_3_9 and 249 becomes board.tileAt_24_9.
std::string keyAt(int index) { return "board.tileAt_" + std::to_string(index / 10) + "_" + std::to_string(index % 10); }

class StorageBatchTest : public ::testing::Test {
 protected:
  // Each call opens another manager on the same file, so a test can hold one and read through a
  // fresh one. The shorter timeout is for tests that expect to hit a lock.
  std::unique_ptr<StorageManagerLocalStore> open(int busyTimeoutMs = SqliteLocalStore::DEFAULT_BUSY_TIMEOUT_MS) {
    return std::make_unique<StorageManagerLocalStore>(
        NAME, folder.str(), [busyTimeoutMs](const auto& name, const auto& path) {
          return std::make_unique<SqliteLocalStore>(*name, path, busyTimeoutMs);
        });
  }
  static void saveAll(IStorageManager& manager, const Value& value) {
    for (int i = 0; i < KEYS; ++i) manager.saveData(keyAt(i), value);
  }
  // The distinct values found under the burst's keys.
  static std::set<Value> valuesOf(IStorageManager& manager) {
    std::set<Value> seen;
    // An absent key adds "<missing>" to the set, so a gap shows up as an extra value instead of
    // passing unnoticed.
    for (int i = 0; i < KEYS; ++i) seen.insert(manager.loadData(keyAt(i)).value_or("<missing>"));
    return seen;
  }
  // What another process would read from the file now.
  std::set<Value> onDisk() { return valuesOf(*open()); }

  test::TempFolder folder;
  test::LogCapture log;
};

TEST_F(StorageBatchTest, BatchIsWrittenWhenItsScopeEnds) {
  auto manager = open();
  saveAll(*manager, "old");
  {
    auto batch = manager->beginBatch();
    saveAll(*manager, "new");
    {
      // The inner batch ends first and must not write: if it did, the outer batch's saves would
      // already show in the check on disk below.
      auto inner = manager->beginBatch();
      manager->saveData("board.gameScore", 120);
    }
    EXPECT_EQ(valuesOf(*manager), std::set<Value>{"new"});  // each save is readable at once
    EXPECT_EQ(onDisk(), std::set<Value>{"old"});            // nothing reaches the file before the end
  }
  EXPECT_EQ(onDisk(), std::set<Value>{"new"});
  EXPECT_EQ(open()->loadData("board.gameScore"), std::optional<Value>(120));
}

TEST_F(StorageBatchTest, ExceptionInsideABatchLeavesTheEarlierValues) {
  for (const bool inMemory : {false, true}) {
    SCOPED_TRACE(inMemory ? "in memory" : "on the device");
    // A name with a path separator is not accepted as a file name, which gives a manager that
    // works in memory.
    auto manager = inMemory ? std::make_unique<StorageManagerLocalStore>("../escape", folder.str()) : open();
    saveAll(*manager, "old");
    try {
      auto batch = manager->beginBatch();
      for (int i = 0; i < KEYS / 2; ++i) manager->saveData(keyAt(i), "new");
      // Clearing is part of the batch too, so the 125 saves and the clear must all be undone when
      // unwinding ends the batch.
      manager->clearData();
      throw std::runtime_error("a tile has no letter");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(valuesOf(*manager), std::set<Value>{"old"});
    manager->saveData("board.gameScore", 5);  // a later save does not carry the dropped ones along
    if (!inMemory) {
      manager->destroy();
      EXPECT_EQ(onDisk(), std::set<Value>{"old"});
    }
  }
}

TEST_F(StorageBatchTest, BatchThatCannotBeWrittenLeavesTheFileAsItWas) {
  auto manager = open(50);
  saveAll(*manager, "old");
  sqlite3* otherCopy = nullptr;
  ASSERT_EQ(sqlite3_open((folder.path() / "brimholt.db").c_str(), &otherCopy), SQLITE_OK);
  // BEGIN IMMEDIATE takes SQLite's write lock at once, so the manager cannot write until the
  // ROLLBACK, while others can still read.
  ASSERT_EQ(sqlite3_exec(otherCopy, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  // Drops the lines from the 250 saves above so the count below covers just the batch.
  log.clear();
  {
    auto batch = manager->beginBatch();
    saveAll(*manager, "new");
  }
  EXPECT_EQ(log.count("Error saving local store data."), static_cast<std::size_t>(KEYS) + 1);
  EXPECT_EQ(valuesOf(*manager), std::set<Value>{"new"});  // kept for the run, as any failed save
  EXPECT_EQ(onDisk(), std::set<Value>{"old"});
  sqlite3_exec(otherCopy, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(otherCopy);

  manager->saveData("board.gameScore", 7);  // the next write carries the whole batch, in one go
  EXPECT_EQ(onDisk(), std::set<Value>{"new"});
}

// Writes batch after batch, each giving every key the batch's number, until it is killed.
[[noreturn]] void writeBatchesForever(const std::string& folder, int readyPipe) {
  platform::Diagnostics::setSink([](std::string_view) {});
  StorageManagerLocalStore manager(NAME, folder);
  for (int generation = 1;; ++generation) {
    {
      auto batch = manager.beginBatch();
      for (int i = 0; i < KEYS; ++i) {
        manager.saveData(keyAt(i), generation);
        // Signals from the middle of batch 2, when batch 1 has already ended. The parent can
        // therefore expect at least generation 1 in the file.
        if (generation == 2 && i == KEYS / 2) {
          const char ready = 'r';
          // _exit skips the destructors and exit handlers copied from the parent by fork.
          if (write(readyPipe, &ready, 1) != 1) _exit(3);
        }
      }
    }
  }
}

TEST_F(StorageBatchTest, ProcessKilledDuringABatchReopensWithOneWholeBatch) {
  for (int round = 0; round < 4; ++round) {
    SCOPED_TRACE(round);
    {
      // Resets the file to 0 and closes the manager before fork, because an SQLite connection must
      // not be carried into a child process.
      auto manager = open();
      saveAll(*manager, 0);
    }
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(fds[0]);
      writeBatchesForever(folder.str(), fds[1]);
    }
    // With the parent's write end closed, a child that dies early makes the read return 0 instead
    // of blocking for good.
    close(fds[1]);
    char ready = 0;
    ASSERT_EQ(read(fds[0], &ready, 1), 1);  // the child is in the middle of its second batch
    // Rounds wait 0, 3, 6 and 9 ms, so the kill lands at different points of the writing.
    if (round > 0) usleep(static_cast<useconds_t>(round * 3000));
    kill(child, SIGKILL);
    int status = 0;
    // Waits until the child is gone, so its file locks are released before the file is reopened.
    waitpid(child, &status, 0);
    close(fds[0]);
    ASSERT_TRUE(WIFSIGNALED(status));

    const auto seen = onDisk();
    ASSERT_EQ(seen.size(), 1u) << "a batch was written in part";
    EXPECT_TRUE(seen.begin()->is_number_integer());
    EXPECT_GE(seen.begin()->get<int>(), 1);
  }
}

}  // namespace
