/*
 * Checks how queued events survive on disk. A PersistentQueue stores each event under its event id
 * through a RuntimeFileSystem, which works on a SQLite store, or on memory when that store cannot
 * be used. Several tests write through one set of objects and verify through another, a reopened
 * queue or keysOnDevice(), so that a value held only in memory does not pass for a stored one. The
 * same store holds plain values such as UserId, which loading must not take for events.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/store/InMemoryLocalStore.h"
#include "platform/store/LocalStoreError.h"
#include "platform/store/LocalStoreRegistry.h"
#include "platform/store/SqliteLocalStore.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"
#include "xelor/analytics/sdk/DeliveryFakes.h"
#include "xelor/analytics/sdk/queue/PersistentQueue.h"
#include "xelor/analytics/sdk/storage/RuntimeFileSystem.h"

namespace zandle::xelor::analytics::sdk {
namespace {

using test::makeMessage;

class AnalyticsStoreTest : public ::testing::Test {
 protected:
  std::shared_ptr<RuntimeFileSystem> open() {
    return std::make_shared<RuntimeFileSystem>("AnalyticsEvents", RuntimeFileSystem::registryOpener(folder_.str()));
  }
  // What the file holds, read by a store of its own.
  std::vector<std::string> keysOnDevice() {
    platform::store::SqliteLocalStore store("AnalyticsEvents", folder_.str());
    return store.keys();
  }
  test::TempFolder folder_;
};

TEST_F(AnalyticsStoreTest, MessagesReopenOldestFirstWithTheirKinds) {
  {
    // The scope destroys this queue and its file system, so the reopened queue has to load its
    // messages from the store.
    PersistentQueue queue(open());
    auto late = makeMessage(2);
    late->setPayload(Payload{{"flag", true}, {"real", 2.5}, {"whole", std::int64_t{7}}, {"text", std::string("x")}});
    queue.enqueue(late);
    queue.enqueue(makeMessage(1));
    queue.enqueue(makeMessage(3));
  }
  PersistentQueue reopened(open());
  ASSERT_EQ(reopened.count(), 3);
  // Queued as 2, 1, 3 and read back as 1, 2, 3: the order comes from the messages themselves, not
  // from the order in which they were stored.
  EXPECT_EQ(*reopened.take(0)->eventId(), "id-1");
  EXPECT_EQ(*reopened.take(1)->eventId(), "id-2");
  EXPECT_EQ(*reopened.take(2)->eventId(), "id-3");
  const Payload& payload = *reopened.take(1)->payload();
  // The kind must survive as well as the value: 7 has to come back as std::int64_t and 2.5 as a
  // real number.
  EXPECT_EQ(*payload.get("flag"), PayloadValue(true));
  EXPECT_EQ(*payload.get("real"), PayloadValue(2.5));
  EXPECT_EQ(*payload.get("whole"), PayloadValue(std::int64_t{7}));
  EXPECT_EQ(*payload.get("text"), PayloadValue(std::string("x")));
}

// Every way out of the queue deletes the stored copy, and the file shows it at once.
TEST_F(AnalyticsStoreTest, DequeueRemoveAtAndRemovalsDeleteTheStoredCopies) {
  auto fileSystem = open();
  fileSystem->saveData("UserId", "user");
  PersistentQueue queue(fileSystem);
  std::vector<std::shared_ptr<EventMessage>> messages;
  for (int i = 1; i <= 5; ++i) {
    messages.push_back(makeMessage(i));
    queue.enqueue(messages.back());
  }
  EXPECT_EQ(*queue.dequeue()->eventId(), "id-1");
  queue.removeAt(1);  // id-3
  // The queue now holds 2, 4 and 5. Positions 4 and 1 of the vector are id-5 and id-2, given
  // against the queue order, so the removal goes by message and only id-4 remains.
  queue.removeMessages({messages[4], messages[1]});
  EXPECT_EQ(keysOnDevice(), (std::vector<std::string>{"UserId", "id-4"}));
  PersistentQueue reopened(open());
  ASSERT_EQ(reopened.count(), 1);
  EXPECT_EQ(*reopened.take(0)->eventId(), "id-4");
}

TEST_F(AnalyticsStoreTest, OtherValuesAreSkippedAndDamagedMessagesRemoved) {
  {
    platform::store::SqliteLocalStore store("AnalyticsEvents", folder_.str());
    store.setValue("UserId", "u");
    store.setValue("DeviceId", "d");
    store.setValue("log", "{}{}");
    // An object is taken for a message, so id-1 loads, while "broken", an object whose eventName
    // is a number, is reported and removed. The texts and the number 12 are not objects and are
    // passed over without a trace.
    store.setValue("id-1", nlohmann::json::parse(makeMessage(1)->toJsonText()));
    store.setValue("broken", nlohmann::json{{"eventName", 5}});
    store.setValue("number", 12);
    store.flush();
  }
  test::LogCapture log;
  auto fileSystem = open();
  const auto messages = fileSystem->loadStorage();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(*messages[0].eventId(), "id-1");
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_NE(log.lines()[0].find("broken"), std::string::npos) << log.lines()[0];
  // Gone from the file, so it does not come back.
  const auto keys = keysOnDevice();
  EXPECT_EQ(std::count(keys.begin(), keys.end(), "broken"), 0);
  EXPECT_EQ(std::count(keys.begin(), keys.end(), "number"), 1);
}

TEST_F(AnalyticsStoreTest, UnusableStoreRunsOnMemoryWithOneWarning) {
  // A plain file stands where the store's folder should be, so the store cannot be opened. Saving
  // and loading must still work, on memory, and leave that file as it was.
  test::TempFolder::write(folder_.path() / "plain", "not a folder");
  test::LogCapture log;
  RuntimeFileSystem fileSystem("AnalyticsEvents",
                               RuntimeFileSystem::registryOpener((folder_.path() / "plain").string()));
  EXPECT_TRUE(fileSystem.isInMemory());
  EXPECT_EQ(log.lines().size(), 1u);
  fileSystem.saveData("UserId", "u");
  EXPECT_EQ(fileSystem.loadData("UserId"), IFileSystem::Value("u"));
  // The key is absent, so the default is returned and also saved, as the next load shows.
  EXPECT_EQ(fileSystem.loadOrSetDefaultData("DeviceId", "d"), IFileSystem::Value("d"));
  EXPECT_EQ(fileSystem.loadData("DeviceId"), IFileSystem::Value("d"));
  EXPECT_EQ(test::TempFolder::read(folder_.path() / "plain"), "not a folder");
  EXPECT_TRUE(fileSystem.loadStorage().empty());
}

TEST_F(AnalyticsStoreTest, AddDataAppendsTextsBackToBackAndClearing) {
  auto fileSystem = open();
  const auto first = makeMessage(1), second = makeMessage(2);
  fileSystem->addData("log", first->toJson());
  fileSystem->addData("log", second->toJson());
  // The two texts are joined with no separator, so the entry is a string holding two JSON objects
  // in a row and not one JSON document.
  EXPECT_EQ(fileSystem->loadData("log"), IFileSystem::Value(first->toJsonText() + second->toJsonText()));
  fileSystem->saveData("UserId", "u");
  fileSystem->clearData("log");
  EXPECT_EQ(fileSystem->loadData("log"), std::nullopt);
  fileSystem->clearData();
  EXPECT_EQ(fileSystem->loadData("UserId"), std::nullopt);
  EXPECT_TRUE(keysOnDevice().empty());
}

TEST_F(AnalyticsStoreTest, FailedLoadStartsEmptyWithItsTrace) {
  // Only loadStorage fails. The queue's constructor has to catch that, leave one trace and start
  // empty, since an exception escaping it would leave no queue at all.
  struct Failing final : IFileSystem {
    void initialize(const std::string&) override {}
    std::vector<EventMessage> loadStorage() override { throw std::runtime_error("unreadable"); }
    void saveData(const std::string&, const Value&) override {}
    void addData(const std::string&, const Value&) override {}
    std::optional<Value> loadData(const std::string&) override { return std::nullopt; }
    void clearData(const std::optional<std::string>&) override {}
    Value loadOrSetDefaultData(const std::string&, const Value& value) override { return value; }
    void clear() override {}
    void flush() override {}
  };
  test::LogCapture log;
  PersistentQueue queue(std::make_shared<Failing>());
  EXPECT_EQ(queue.count(), 0);
  EXPECT_EQ(log.lines(), std::vector<std::string>{"PersistentQueue => initialization error:: unreadable"});
}

// A store whose flushes answer as told: pending (the disk is full) or failing.
class FlushScriptedStore final : public platform::store::ILocalStore {
 public:
  explicit FlushScriptedStore(bool fail) : fail_(fail) {}
  const Value* getValue(const std::string& key) const override { return inner_.getValue(key); }
  void setValue(const std::string& key, Value value) override { inner_.setValue(key, std::move(value)); }
  void removeValue(const std::string& key) override { inner_.removeValue(key); }
  std::vector<std::string> keys() const override { return inner_.keys(); }
  // Never answers FLUSHED: it throws or reports PENDING. The values themselves go to inner_, so a
  // test can ask getValue whether a write reached this store.
  platform::store::FlushStatus flush() override {
    if (fail_) throw platform::store::LocalStoreError("the device is gone");
    return platform::store::FlushStatus::PENDING;
  }
  platform::store::FlushStatus clear() override { return inner_.clear(); }
  void beginBatch() override {}
  platform::store::FlushStatus endBatch(bool) override { return platform::store::FlushStatus::FLUSHED; }

 private:
  bool fail_;
  platform::store::InMemoryLocalStore inner_;
};

TEST(RuntimeFileSystem, PendingFirstFlushKeepsTheStoreAndAFailingOneFallsBackToMemory) {
  test::LogCapture log;
  std::shared_ptr<FlushScriptedStore> pending = std::make_shared<FlushScriptedStore>(false);
  // PENDING is not a failure: the file system keeps this store, writes to it and logs nothing.
  RuntimeFileSystem onPending("AnalyticsEvents", [&](const std::string&) { return pending; });
  EXPECT_FALSE(onPending.isInMemory());
  onPending.saveData("UserId", "u");
  EXPECT_NE(pending->getValue("UserId"), nullptr);
  EXPECT_TRUE(log.lines().empty());

  auto failing = std::make_shared<FlushScriptedStore>(true);
  RuntimeFileSystem onFailing("AnalyticsEvents", [&](const std::string&) { return failing; });
  // The failed flush is caught during construction and memory takes over, so the later write is
  // found through onFailing but not in the failing store.
  EXPECT_TRUE(onFailing.isInMemory());
  onFailing.saveData("UserId", "u");
  EXPECT_EQ(failing->getValue("UserId"), nullptr);
  EXPECT_EQ(onFailing.loadData("UserId"), IFileSystem::Value("u"));
  EXPECT_EQ(log.lines().size(), 1u);
}

// The environment, the queue and the log share one store: each sees the others' writes.
TEST_F(AnalyticsStoreTest, OpenersShareOneStore) {
  auto ids = open();
  auto messages = open();
  ids->saveData("UserId", "u");
  // The event is stored under its id, which is why ids finds it as "id-1" although the queue wrote
  // it through messages.
  PersistentQueue queue(messages);
  queue.enqueue(makeMessage(1));
  EXPECT_EQ(messages->loadData("UserId"), IFileSystem::Value("u"));
  EXPECT_TRUE(ids->loadData("id-1").has_value());
}

}  // namespace
}  // namespace zandle::xelor::analytics::sdk
