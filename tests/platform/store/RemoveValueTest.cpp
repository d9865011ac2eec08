/*
 * Checks that removing a key works alike in the SQLite store and the memory store, and that the
 * registry shares one store per file while somebody holds it. Each removal row runs the same steps
 * on both kinds through ILocalStore. For SQLite, the keys in memory are compared first, and then
 * those that a new store object reads from the file.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/store/InMemoryLocalStore.h"
#include "platform/store/LocalStoreError.h"
#include "platform/store/LocalStoreRegistry.h"
#include "platform/store/SqliteLocalStore.h"
#include "support/TempFolder.h"

using namespace zandle::platform::store;

namespace {

std::vector<std::string> keysOnDevice(const zandle::test::TempFolder& folder) {
  SqliteLocalStore reopened("AnalyticsEvents", folder.str());
  return reopened.keys();
}

// Removal on the device: gone from the data object at once, from the file at the next flush; inside
// a batch it goes with the batch, and an abandoned batch brings the value back.
TEST(LocalStoreRemoveValue, ReachesTheDeviceWithTheNextFlushOrBatch) {
  struct Case {
    const char* name;
    std::function<void(ILocalStore&)> run;
    std::vector<std::string> inMemory;
    std::vector<std::string> onDevice;
  } cases[] = {
      {"not flushed", [](ILocalStore& s) { s.removeValue("a"); }, {"b"}, {"a", "b"}},
      {"flushed",
       [](ILocalStore& s) {
         s.removeValue("a");
         s.flush();
       },
       {"b"},
       {"b"}},
      {"absent key",
       [](ILocalStore& s) {
         s.removeValue("zz");
         s.flush();
       },
       {"a", "b"},
       {"a", "b"}},
      {"removed then set again",
       [](ILocalStore& s) {
         s.removeValue("a");
         s.setValue("a", 5);
         s.flush();
       },
       {"a", "b"},
       {"a", "b"}},
      {"kept batch",
       [](ILocalStore& s) {
         s.beginBatch();
         s.removeValue("a");
         s.flush();
         s.setValue("c", 3);
         s.flush();
         s.endBatch(false);
       },
       {"b", "c"},
       {"b", "c"}},
      {"abandoned batch",
       [](ILocalStore& s) {
         // The flush inside the batch must not make the removal final: endBatch(true) brings a
         // back, and the last flush leaves both keys on the device.
         s.beginBatch();
         s.removeValue("a");
         s.flush();
         s.endBatch(true);
         s.flush();
       },
       {"a", "b"},
       {"a", "b"}},
  };
  for (const Case& c : cases) {
    zandle::test::TempFolder folder;
    {
      // This store goes out of scope before the file is read. The row without a flush still
      // expects a on the device, so destruction alone must not write the removal.
      SqliteLocalStore store("AnalyticsEvents", folder.str());
      store.setValue("a", 1);
      store.setValue("b", "two");
      store.flush();
      c.run(store);
      EXPECT_EQ(store.keys(), c.inMemory) << c.name;
      // The expected keys list a first whenever it is present, so the front tells whether getValue
      // should find it: with b and c the result must be null.
      EXPECT_EQ(store.getValue("a") != nullptr, c.inMemory.front() == "a") << c.name;
    }
    EXPECT_EQ(keysOnDevice(folder), c.onDevice) << c.name;

    InMemoryLocalStore memory;
    memory.setValue("a", 1);
    memory.setValue("b", "two");
    c.run(memory);
    EXPECT_EQ(memory.keys(), c.inMemory) << c.name << " (memory)";
  }
}

TEST(LocalStoreRegistry, OneInstancePerFileWhileHeld) {
  zandle::test::TempFolder folder;
  auto first = LocalStoreRegistry::open("AnalyticsEvents", folder.str());
  // The added /. spells the same folder differently, so sharing must depend on the place and not
  // on the text of the path.
  auto second = LocalStoreRegistry::open("AnalyticsEvents", folder.str() + "/.");
  EXPECT_EQ(first, second);
  EXPECT_NE(LocalStoreRegistry::open("Other", folder.str()), first);
  first->setValue("UserId", "u");
  EXPECT_EQ(*second->getValue("UserId"), "u");
  // The value has to reach the file before both holders let go, or the reopened store would not
  // find it.
  first->flush();
  first.reset();
  second.reset();
  // Nobody holds it: the next opener reads the file afresh.
  auto reopened = LocalStoreRegistry::open("AnalyticsEvents", folder.str());
  ASSERT_NE(reopened->getValue("UserId"), nullptr);
  EXPECT_THROW(LocalStoreRegistry::open("../AnalyticsEvents", folder.str()), LocalStoreError);
  // A plain file where the folder should be makes open throw as well.
  zandle::test::TempFolder::write(folder.path() / "plain", "x");
  EXPECT_THROW(LocalStoreRegistry::open("AnalyticsEvents", (folder.path() / "plain").string()), LocalStoreError);
}

}  // namespace
