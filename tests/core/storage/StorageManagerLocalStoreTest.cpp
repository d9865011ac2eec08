/*
 * Checks what StorageManagerLocalStore keeps, where it keeps it and what it logs. Tests on the
 * fixture save through one manager, close it and read through a new one, so that the values must
 * come from the SQLite file and not from memory. Others give it a path, name or file it cannot use
 * and expect it to run in memory without touching the disk. The log tests replace SQLite with a
 * ScriptedStore, whose flushes succeed, stay pending or throw in a set order. One last group
 * covers a lock held by another connection and use after destroy().
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdint>
#include <deque>
#include <limits>
#include <map>
#include <memory>

#include "core/storage/StorageManagerLocalStore.h"
#include "platform/store/LocalStoreError.h"
#include "platform/store/SqliteLocalStore.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

using namespace zandle;
using namespace zandle::core::storage;
using namespace zandle::platform::store;
using Value = IStorageManager::Value;

namespace {

constexpr const char* NAME = "brimholt";

class StorageManagerTest : public ::testing::Test {
 protected:
  // Uses the manager's own default opener, so these tests run on the real store. Calling it again
  // after the first manager is closed stands for a restart of the program.
  std::unique_ptr<StorageManagerLocalStore> open() {
    return std::make_unique<StorageManagerLocalStore>(NAME, folder.str());
  }
  test::TempFolder folder;
  test::LogCapture log;
};

// The kind a value keeps: positive integers read back from JSON text as unsigned, which is the same kind.
std::string kindOf(const Value& value) {
  // JSON equality treats 2 and 2.0 as equal, and type_name() says "number" for both. Naming
  // integers apart is what reveals a real that came back as an integer.
  if (value.is_number_integer()) return "integer";
  return value.type_name();
}

TEST_F(StorageManagerTest, EveryKindOfValueSurvivesClosingAndReopening) {
  // Covers the edges of each kind: both 32-bit limits, 2^53, a real without a fraction, empty
  // text, quotes and SQL inside keys and values, and multi-byte UTF-8.
  const std::vector<std::pair<std::string, Value>> values = {
      {"settings.isSoundMute", true},
      {"boolean.false", false},
      {"integer.zero", 0},
      {"integer.negative", -1},
      {"integer.max", std::numeric_limits<std::int32_t>::max()},
      {"integer.min", std::numeric_limits<std::int32_t>::min()},
      {"integer.large", std::int64_t{1} << 53},
      {"gameplayController.unfinishedSessionTimestamp", 1766840000123.0},
      {"real.whole", 2.0},
      {"real.fraction", -0.1},
      {"text.empty", ""},
      {"board.tileAt_3_9", "Q"},
      {"text.quotes", "it's \"quoted\"; DROP TABLE entries; --"},
      {"text.unicode", "Zürich \xE2\x9C\x93 \xF0\x9F\x98\x80"},
      {"board.bestWord", nullptr},
      {"key with 'quotes' and ; signs", 7},
  };
  {
    // The inner scope closes the manager before the file is opened again.
    auto manager = open();
    ASSERT_FALSE(manager->isInMemory());
    for (const auto& [key, value] : values) manager->saveData(key, value);
  }
  auto reopened = open();
  for (const auto& [key, value] : values) {
    SCOPED_TRACE(key);
    const auto loaded = reopened->loadData(key);
    // A saved null must come back as a present value holding null, which differs from the empty
    // optional of a key that was not saved.
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(*loaded, value);
    EXPECT_EQ(kindOf(*loaded), kindOf(value));
  }
  EXPECT_FALSE(reopened->loadData("never.saved").has_value());
  // One line for each save, 16 here; opening, reopening and loading add none of these.
  EXPECT_EQ(log.count("Saving data successful"), values.size());
}

TEST_F(StorageManagerTest, LoadOrSetDefaultStoresTheDefaultOnlyForNothingOrNull) {
  struct Case {
    const char* name;
    // Nullopt means the key is not saved at all, while Value(nullptr) saves a null. Both lead to
    // the default, but false, 0 and "" are real values and must win over it.
    std::optional<Value> stored;
    Value defaultValue;
    Value expected;
  };
  const std::vector<Case> cases = {
      {"never saved", std::nullopt, 1, 1},
      {"null", Value(nullptr), true, true},
      {"false", false, true, false},
      {"zero", 0, 5, 0},
      {"empty text", "", "x", ""},
      {"integer", 42, 0, 42},
      {"null default over nothing", std::nullopt, nullptr, nullptr},
  };
  {
    auto manager = open();
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      if (c.stored) manager->saveData(c.name, *c.stored);
      EXPECT_EQ(manager->loadOrSetDefaultData(c.name, c.defaultValue), c.expected);
      // Loading again shows that the default was stored and not just returned; the loop after
      // reopening shows that it reached the file.
      EXPECT_EQ(manager->loadData(c.name), std::optional<Value>(c.expected));
    }
  }
  auto reopened = open();
  for (const Case& c : cases) EXPECT_EQ(reopened->loadData(c.name), std::optional<Value>(c.expected)) << c.name;
}

TEST_F(StorageManagerTest, ClearDeletesEveryValueAndTheStoreStaysUsable) {
  {
    auto manager = open();
    manager->saveData("stat.bestScore", 900);
    manager->saveData("achievement_N3", true);
    manager->clearData();
    EXPECT_FALSE(manager->loadData("stat.bestScore").has_value());
    // The default differs from the value saved before the clear, so a leftover true would be
    // returned here and fail the check.
    EXPECT_EQ(manager->loadOrSetDefaultData("achievement_N3", false), false);
    manager->saveData("stat.highestLevel", 4);
  }
  auto reopened = open();
  EXPECT_FALSE(reopened->loadData("stat.bestScore").has_value());
  EXPECT_EQ(reopened->loadData("achievement_N3"), std::optional<Value>(false));
  EXPECT_EQ(reopened->loadData("stat.highestLevel"), std::optional<Value>(4));
}

TEST_F(StorageManagerTest, StoreUnderAPlainFileFallsBackToMemoryForTheRunAndWarnsOnce) {
  const auto plainFile = folder.path() / "plain";
  test::TempFolder::write(plainFile, "not a folder");
  // A folder cannot be created below a plain file, so opening the store has to fail.
  const std::string under = (plainFile / "store").string();
  {
    StorageManagerLocalStore manager(NAME, under);
    EXPECT_TRUE(manager.isInMemory());
    manager.saveData("stat.bestScore", 1200);
    EXPECT_EQ(manager.loadData("stat.bestScore"), std::optional<Value>(1200));
    EXPECT_EQ(manager.loadOrSetDefaultData("stat.highestLevel", 1), 1);
  }
  // The save and the loads above must not add to the single warning given on opening.
  ASSERT_EQ(log.messages().size(), 1u);  // memory saves log nothing
  EXPECT_NE(log.messages()[0].find("Warning!"), std::string::npos);
  EXPECT_NE(log.messages()[0].find(plainFile.string()), std::string::npos) << log.messages()[0];

  // A new manager starts empty, as memory is not shared between runs. It is created after the log
  // check because it gives a warning of its own.
  StorageManagerLocalStore restarted(NAME, under);
  EXPECT_FALSE(restarted.loadData("stat.bestScore").has_value());
  EXPECT_EQ(test::TempFolder::read(plainFile), "not a folder");
}

TEST_F(StorageManagerTest, FileThatIsNoDatabaseIsLeftUntouched) {
  const auto file = folder.path() / "brimholt.db";
  const std::string garbage(4096, '\x5a');
  test::TempFolder::write(file, garbage);
  {
    auto manager = open();
    EXPECT_TRUE(manager->isInMemory());
    manager->saveData("stat.bestScore", 5);
    // Clearing a manager that fell back to memory must not empty or delete the file it could not
    // open.
    manager->clearData();
  }
  EXPECT_EQ(test::TempFolder::read(file), garbage);
  // A single entry means no journal, replacement or backup was left beside the file.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
}

TEST_F(StorageManagerTest, OnlyAPlainStoreNameBecomesAFile) {
  // Empty and dot names, and names with either kind of slash, could point at a folder or leave the
  // store's own one, so they must not be turned into a path.
  for (const char* name : {"", ".", "..", "../brimholt", "a/b", "/etc/brimholt", "a\\b"}) {
    SCOPED_TRACE(name);
    StorageManagerLocalStore manager(std::string(name), folder.str());
    EXPECT_TRUE(manager.isInMemory());
  }
  StorageManagerLocalStore unnamed(std::nullopt, folder.str());
  EXPECT_TRUE(unnamed.isInMemory());
  EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

// A store whose flushes answer as scripted.
class ScriptedStore final : public ILocalStore {
 public:
  enum Outcome { FLUSH, PEND, THROW };
  explicit ScriptedStore(std::deque<Outcome> outcomes) : outcomes_(std::move(outcomes)) {}
  // The pointer leads into the map and stays valid until that key is removed or the store is
  // cleared.
  const Value* getValue(const std::string& key) const override {
    auto found = data_.find(key);
    return found == data_.end() ? nullptr : &found->second;
  }
  void setValue(const std::string& key, Value value) override { data_[key] = std::move(value); }
  void removeValue(const std::string& key) override { data_.erase(key); }
  std::vector<std::string> keys() const override { return {}; }
  FlushStatus flush() override {
    // Once the script has run out, flushes succeed, so a test lists just the outcomes it cares
    // about.
    const Outcome outcome = outcomes_.empty() ? FLUSH : outcomes_.front();
    // The outcome is taken off before the throw, so a retry moves on to the next one.
    if (!outcomes_.empty()) outcomes_.pop_front();
    if (outcome == THROW) throw LocalStoreError("the device is gone");
    return outcome == PEND ? FlushStatus::PENDING : FlushStatus::FLUSHED;
  }
  FlushStatus clear() override {
    data_.clear();
    return FlushStatus::FLUSHED;
  }
  void beginBatch() override {}
  FlushStatus endBatch(bool) override { return FlushStatus::FLUSHED; }

 private:
  std::deque<Outcome> outcomes_;
  std::map<std::string, Value> data_;
};

StorageManagerLocalStore::LocalStoreOpener scripted(std::deque<ScriptedStore::Outcome> outcomes) {
  // The script is captured by value, so each store opened starts from its beginning.
  return [outcomes](const auto&, const auto&) { return std::make_unique<ScriptedStore>(outcomes); };
}

TEST(StorageManagerLog, EachSaveLogsItsFlushAndKeepsTheValue) {
  struct Case {
    ScriptedStore::Outcome outcome;
    std::vector<std::string> lines;
  };
  for (const Case& c : {Case{ScriptedStore::FLUSH, {"Saving data successful"}},
                        Case{ScriptedStore::PEND, {"Warning! Not enough space to save data"}},
                        // The fixed line stays; the reason follows on its own line.
                        Case{ScriptedStore::THROW, {"Error saving local store data.", "Reason: the device is gone"}}}) {
    SCOPED_TRACE(c.lines.front());
    test::LogCapture log;
    // Opening the manager uses up the first outcome, so the script needs a FLUSH in front for the
    // tested one to meet the save.
    StorageManagerLocalStore manager(NAME, std::nullopt, scripted({ScriptedStore::FLUSH, c.outcome}));
    ASSERT_FALSE(manager.isInMemory());
    manager.saveData("settings.isSoundMute", true);
    EXPECT_EQ(log.messages(), c.lines);
    // Whatever the flush did, the value stays readable from the manager.
    EXPECT_EQ(manager.loadData("settings.isSoundMute"), std::optional<Value>(true));
  }
}

TEST(StorageManagerLog, FailedFirstFlushFallsBackToMemory) {
  test::LogCapture log;
  // The only outcome is spent on opening, so the failure comes before any save.
  StorageManagerLocalStore manager(NAME, std::nullopt, scripted({ScriptedStore::THROW}));
  EXPECT_TRUE(manager.isInMemory());
  ASSERT_EQ(log.messages().size(), 1u);
  EXPECT_NE(log.messages()[0].find("the device is gone"), std::string::npos);
}

// Three connections share one file: two managers that open before the lock, and a raw one that
// holds it. The 50 ms timeout makes the blocked save give up quickly.
TEST_F(StorageManagerTest, SaveWhileAnotherCopyHoldsTheLockIsKeptAndWrittenLater) {
  const auto opener = [](const std::optional<std::string>& name, const std::optional<std::string>& path) {
    return std::make_unique<SqliteLocalStore>(*name, path, 50);
  };
  StorageManagerLocalStore manager(NAME, folder.str(), opener);
  StorageManagerLocalStore otherCopy(NAME, folder.str(), opener);
  otherCopy.saveData("stat.bestWord", "QUIZ");

  sqlite3* raw = nullptr;
  ASSERT_EQ(sqlite3_open((folder.path() / "brimholt.db").c_str(), &raw), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(raw, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  log.clear();
  manager.saveData("stat.bestScore", 300);
  ASSERT_EQ(log.messages().size(), 2u);
  EXPECT_EQ(log.messages()[0], "Error saving local store data.");
  // A result of 0 from rfind with start 0 means the line begins with "Reason: ".
  EXPECT_EQ(log.messages()[1].rfind("Reason: ", 0), 0u);
  EXPECT_EQ(manager.loadData("stat.bestScore"), std::optional<Value>(300));
  sqlite3_exec(raw, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(raw);

  // This save must also write the score that failed earlier, without wiping the word saved by the
  // other copy after this manager had opened.
  manager.saveData("stat.clearedLines", 6);
  manager.destroy();
  otherCopy.destroy();
  auto reopened = open();
  EXPECT_EQ(reopened->loadData("stat.bestScore"), std::optional<Value>(300));
  EXPECT_EQ(reopened->loadData("stat.clearedLines"), std::optional<Value>(6));
  EXPECT_EQ(reopened->loadData("stat.bestWord"), std::optional<Value>("QUIZ"));
}

TEST_F(StorageManagerTest, DestroyedManagerIsInert) {
  auto manager = open();
  manager->saveData("a", 1);
  manager->destroy();
  manager->saveData("b", 2);
  // The value is still in the file, as the fresh manager below shows, but a destroyed manager no
  // longer gives it out. Saving and starting a batch must do nothing, without a crash.
  EXPECT_FALSE(manager->loadData("a").has_value());
  { auto batch = manager->beginBatch(); }
  EXPECT_EQ(open()->loadData("a"), std::optional<Value>(1));
  EXPECT_FALSE(open()->loadData("b").has_value());
}

}  // namespace
