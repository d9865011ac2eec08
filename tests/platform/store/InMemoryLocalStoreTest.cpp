/*
 * Checks the store kept in memory: values set, overwritten and cleared, then how nested batches
 * decide what survives. Each row of the batch table starts from a new store with score and level
 * at 1, runs one sequence of calls and compares both values afterwards. The argument of endBatch
 * is false to keep the changes and true to abandon them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/store/InMemoryLocalStore.h"

using namespace zandle::platform::store;

namespace {

// An absent key comes back from getValue as a null pointer and becomes nullopt here, so a cleared
// value can stand in the same table as a number.
std::optional<int> valueOf(const InMemoryLocalStore& store, const std::string& key) {
  const auto* value = store.getValue(key);
  if (!value) return std::nullopt;
  return value->get<int>();
}

TEST(InMemoryLocalStore, KeepsValuesAndClearsThem) {
  InMemoryLocalStore store;
  EXPECT_EQ(store.getValue("stat.bestScore"), nullptr);
  store.setValue("stat.bestScore", 300);
  store.setValue("stat.bestScore", 400);
  EXPECT_EQ(store.flush(), FlushStatus::FLUSHED);
  EXPECT_EQ(valueOf(store, "stat.bestScore"), 400);
  EXPECT_EQ(store.clear(), FlushStatus::FLUSHED);
  EXPECT_EQ(store.getValue("stat.bestScore"), nullptr);
}

// The batch rule of the store on the device: an abandoned batch, at any depth, puts back what the
// values were when the outermost one began; a kept one keeps everything.
TEST(InMemoryLocalStore, BatchesNestAndAnAbandonedOneRestoresTheOutermostStart) {
  struct Case {
    const char* name;
    std::function<void(InMemoryLocalStore&)> run;
    std::optional<int> score;
    std::optional<int> level;
  } cases[] = {
      {"kept",
       [](auto& s) {
         s.beginBatch();
         s.setValue("score", 2);
         s.endBatch(false);
       },
       2, 1},
      {"abandoned",
       [](auto& s) {
         s.beginBatch();
         s.setValue("score", 2);
         s.endBatch(true);
       },
       1, 1},
      {"inner abandoned",
       [](auto& s) {
         // Abandoning the inner batch condemns the whole nest: score goes from 1 to 2 to 3 and
         // level from 1 to 5, yet both end at 1 although the outer end passes false.
         s.beginBatch();
         s.setValue("score", 2);
         s.beginBatch();
         s.setValue("level", 5);
         s.endBatch(true);
         s.setValue("score", 3);
         s.endBatch(false);
       },
       1, 1},
      {"inner kept, outer abandoned",
       [](auto& s) {
         // Keeping the inner batch is provisional: level 5 is undone when the outer end passes
         // true.
         s.beginBatch();
         s.beginBatch();
         s.setValue("level", 5);
         s.endBatch(false);
         s.endBatch(true);
       },
       1, 1},
      {"cleared, then abandoned",
       [](auto& s) {
         s.beginBatch();
         s.clear();
         s.endBatch(true);
       },
       1, 1},
      {"cleared, then kept",
       [](auto& s) {
         s.beginBatch();
         s.clear();
         s.endBatch(false);
       },
       std::nullopt, std::nullopt},
      {"an end without a begin changes nothing", [](auto& s) { s.endBatch(true); }, 1, 1},
      {"a second batch after an abandoned one keeps",
       [](auto& s) {
         // The abandoned state must not outlive its batch: the second one starts from score 1 and
         // keeps the 4.
         s.beginBatch();
         s.endBatch(true);
         s.beginBatch();
         s.setValue("score", 4);
         s.endBatch(false);
       },
       4, 1},
  };
  for (const auto& c : cases) {
    InMemoryLocalStore store;
    store.setValue("score", 1);
    store.setValue("level", 1);
    c.run(store);
    EXPECT_EQ(valueOf(store, "score"), c.score) << c.name;
    EXPECT_EQ(valueOf(store, "level"), c.level) << c.name;
  }
}

}  // namespace
