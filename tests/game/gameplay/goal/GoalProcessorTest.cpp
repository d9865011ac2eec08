/*
 * Tests how the goal processor turns row and column events into goals met, level by level. The
 * fixture puts a processor, a fake store and an event recorder on one bus: a test sends line
 * counts, the processor answers with `GoalAchieved`, and the recorder keeps the payloads. A met
 * goal blocks further ones until `startNewLevel()`. The later tests cover the end of the goal
 * list, saving and loading, damaged stored values, and teardown.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "core/eventbus/EventBusProxy.h"
#include "game/gameplay/event/EventBusConstants.h"
#include "game/gameplay/event/GameplayEvent.h"
#include "game/gameplay/event/GameplayEvents.h"
#include "game/gameplay/goal/GoalProcessor.h"
#include "game/support/FakeGameTexts.h"
#include "support/FakeGameStore.h"
#include "support/GameplayEventRecorder.h"
#include "support/LogCapture.h"

namespace zandle::game {
namespace {

struct GoalFixture {
  std::shared_ptr<core::eventbus::ITovEventBus> bus = std::make_shared<core::eventbus::EventBusProxy>(nullptr, nullptr);
  test::GameplayEventRecorder events{bus};
  std::shared_ptr<test::FakeGameStore> store = std::make_shared<test::FakeGameStore>();
  std::shared_ptr<GoalProcessor> processor =
      GoalProcessor::create(bus, std::make_shared<testing::FakeGameTexts>(), store);

  // After the reset the next goal is number 1 and none has been achieved.
  GoalFixture() { processor->reset(); }
  // `total` is measured against the count the current goal asks for: on level 2, which asks for 2
  // lines, a 1 is not enough and a 2 is.
  void lines(const char* type, int total) {
    bus->dispatchEvent(std::make_shared<GameplayEvent>(type, total), EventBusConstants::TOPIC_GAMEPLAY);
  }
  // Plays levels up to `level`, meeting each goal as the controller would.
  void reachLevel(int level) {
    // `reachLevel(3)` runs twice and leaves goals 1 and 2 met with level 3 open. Ten lines meet
    // whichever goal is current, since none asks for more.
    for (int n = 1; n < level; ++n) {
      lines(GameplayEvent::GAMEPLAY_EMPTY_ROW_CREATED, 10);
      processor->startNewLevel();
    }
    // Drops what was recorded on the way, so that a test counts from the level it asked for.
    events.sent.clear();
  }
  std::vector<IGoalProcessor::GoalPtr> achievedGoals() const { return events.payloads<GoalAchieved>(); }
};

TEST(GoalProcessorTest, FiftyGoalsOfAtMostTenLinesWithTheirTexts) {
  GoalFixture f;
  const auto& goals = f.processor->getGoals();
  // An assertion that ends the test, because the lines below index into the list.
  ASSERT_EQ(goals.size(), 50u);
  EXPECT_EQ(goals[0]->rowsCountToAchieve(), 1);
  EXPECT_EQ(goals[0]->description(), "Wipe clear at least 1 line of letter tiles.");
  EXPECT_EQ(goals[11]->columnsCountToAchieve(), 10);
  EXPECT_EQ(goals[11]->description(), "Wipe clear at least 10 lines of letter tiles.");
  EXPECT_EQ(goals[49]->orderNumber(), 50);
  EXPECT_EQ(f.processor->getNextGoal()->orderNumber(), 1);
  EXPECT_EQ(f.processor->getLastAchievedGoal(), nullptr);
}

TEST(GoalProcessorTest, AGoalIsMetOncePerLevel) {
  GoalFixture f;
  f.lines(GameplayEvent::GAMEPLAY_EMPTY_COLUMN_CREATED, 1);
  f.lines(GameplayEvent::GAMEPLAY_EMPTY_ROW_CREATED, 2);
  const auto goals = f.achievedGoals();
  ASSERT_EQ(goals.size(), 1u);
  // The event carries the goal of the following level, not the one just met: meeting goal 1
  // announces goal 2. The second line event adds nothing, as the level's goal is already met.
  EXPECT_EQ(goals[0]->orderNumber(), 2);
  EXPECT_TRUE(f.processor->isCurrentLevelGoalCompleted());
  // The index counts from 0, so 0 is goal 1, and -1 means that no goal has been met.
  EXPECT_EQ(f.processor->getLastAchievedGoalIndex(), 0);

  f.processor->startNewLevel();
  EXPECT_FALSE(f.processor->isCurrentLevelGoalCompleted());
  f.lines(GameplayEvent::GAMEPLAY_EMPTY_ROW_CREATED, 1);  // level 2 asks for 2 lines
  EXPECT_EQ(f.achievedGoals().size(), 1u);
  f.lines(GameplayEvent::GAMEPLAY_EMPTY_COLUMN_CREATED, 2);
  EXPECT_EQ(f.achievedGoals().size(), 2u);
}

TEST(GoalProcessorTest, AFrozenProcessorCountsNothing) {
  GoalFixture f;
  f.processor->freeze();
  f.lines(GameplayEvent::GAMEPLAY_EMPTY_ROW_CREATED, 10);
  EXPECT_TRUE(f.achievedGoals().empty());
  f.processor->unfreeze();
  f.lines(GameplayEvent::GAMEPLAY_EMPTY_ROW_CREATED, 10);
  EXPECT_EQ(f.achievedGoals().size(), 1u);
}

TEST(GoalProcessorTest, FromTheFiftiethLevelOnTheGoalStaysTheFiftieth) {
  GoalFixture f;
  // Captured before the levels are played, so that a warning during the first 49 would be counted
  // too.
  test::LogCapture log;
  const std::string warning = "Warning! All goals were achieved but gameplay activities detected";
  f.reachLevel(50);
  EXPECT_EQ(f.processor->getNextGoal()->orderNumber(), 50);
  EXPECT_EQ(log.count(warning), 0u);
  f.lines(GameplayEvent::GAMEPLAY_EMPTY_ROW_CREATED, 10);
  // Heard once all fifty are met: its own announcement of the fiftieth is the first.
  EXPECT_EQ(log.count(warning), 1u);
  ASSERT_EQ(f.achievedGoals().size(), 1u);
  EXPECT_EQ(f.achievedGoals()[0]->orderNumber(), 50);  // level 51's goal
  EXPECT_EQ(f.achievedGoals()[0]->rowsCountToAchieve(), 10);

  f.processor->startNewLevel();  // level 51 is played and completed like any other
  // Nine lines fall short of the ten asked for, yet the event still raises the warning count to 2,
  // because all fifty goals are already met.
  f.lines(GameplayEvent::GAMEPLAY_EMPTY_ROW_CREATED, 9);
  EXPECT_EQ(f.achievedGoals().size(), 1u);
  EXPECT_EQ(log.count(warning), 2u);
  f.lines(GameplayEvent::GAMEPLAY_EMPTY_COLUMN_CREATED, 10);
  EXPECT_EQ(f.achievedGoals().size(), 2u);
  // The index runs on past the last entry, 49, while the goal looked up for it stays the fiftieth.
  EXPECT_EQ(f.processor->getLastAchievedGoalIndex(), 50);
  EXPECT_EQ(f.processor->getLastAchievedGoal()->orderNumber(), 50);
  EXPECT_EQ(f.processor->getNextGoal()->description(), "Wipe clear at least 10 lines of letter tiles.");
}

TEST(GoalProcessorTest, SavesAndRestoresItsPlace) {
  GoalFixture f;
  f.reachLevel(3);
  f.lines(GameplayEvent::GAMEPLAY_EMPTY_ROW_CREATED, 3);
  f.processor->saveUnfinishedSessionData();
  // The list is compared as a whole, so an extra key or another order of writing fails as well.
  EXPECT_EQ(f.store->writes, (std::vector<std::string>{"goalProcessor.lastAchievedGoalIndex",
                                                       "goalProcessor.isCurrentLevelGoalAchieved"}));

  GoalFixture later;
  // A second fixture with a copy of the values plays the part of the next run; it has its own bus
  // and processor, so nothing but the store carries over.
  later.store->values = f.store->values;
  later.processor->loadUnfinishedSessionData();
  EXPECT_EQ(later.processor->getLastAchievedGoalIndex(), 2);
  EXPECT_TRUE(later.processor->isCurrentLevelGoalCompleted());
  EXPECT_EQ(later.processor->getRestoredSessionGoal()->orderNumber(), 3);
  later.lines(GameplayEvent::GAMEPLAY_EMPTY_ROW_CREATED, 10);  // already met: not met again
  EXPECT_TRUE(later.achievedGoals().empty());
  later.processor->clearRestoredSessionGoal();
  EXPECT_EQ(later.processor->getRestoredSessionGoal(), nullptr);
}

// Stored with the level's goal met. An index below -1 is damaged: the level starts again with no goal
// met, so that there is always a next goal to show and to meet.
TEST(GoalProcessorTest, RestoredGoalIndexTable) {
  const struct {
    // A JSON value, so that a row can hold a number, a string or a boolean. 4.0 is taken as 4,
    // while "4" and true count as no index at all and give the same result as -1.
    nlohmann::json storedIndex;
    // The index plus one, held at 50: 4 gives goal 5, and both 49 and 60 give goal 50.
    int restoredGoal;  // 0 for none
    // The index plus two, also held at 50: 4 gives goal 6 and -1 gives goal 1.
    int nextGoal;
    // The stored flag is true in all rows; it survives an index of the wrong type but is dropped
    // with one below -1.
    bool goalMet;
    bool damaged;
  } cases[] = {
      {4, 5, 6, true, false},
      {-1, 0, 1, true, false},
      {0, 1, 2, true, false},
      {49, 50, 50, true, false},
      {60, 50, 50, true, false},
      {4.0, 5, 6, true, false},
      {"4", 0, 1, true, false},
      {true, 0, 1, true, false},
      {-2, 0, 1, false, true},
      {-1000, 0, 1, false, true},
      {-2147483648.0, 0, 1, false, true},
  };
  for (const auto& c : cases) {
    GoalFixture f;
    test::LogCapture log;
    f.store->values["goalProcessor.lastAchievedGoalIndex"] = c.storedIndex;
    f.store->values["goalProcessor.isCurrentLevelGoalAchieved"] = true;
    f.processor->loadUnfinishedSessionData();
    const auto goal = f.processor->getRestoredSessionGoal();
    EXPECT_EQ(goal ? goal->orderNumber() : 0, c.restoredGoal) << c.storedIndex.dump();
    ASSERT_NE(f.processor->getNextGoal(), nullptr) << c.storedIndex.dump();
    EXPECT_EQ(f.processor->getNextGoal()->orderNumber(), c.nextGoal) << c.storedIndex.dump();
    EXPECT_EQ(f.processor->isCurrentLevelGoalCompleted(), c.goalMet) << c.storedIndex.dump();
    const auto messages = log.messages();
    // `rfind` with position 0 can match at the start alone, so this tests for a prefix.
    const bool logged = std::any_of(messages.begin(), messages.end(),
                                    [](const std::string& m) { return m.rfind("Damaged stored goal index", 0) == 0; });
    EXPECT_EQ(logged, c.damaged) << c.storedIndex.dump();
    if (!c.damaged) continue;
    // Line events count toward that first goal again.
    f.lines(GameplayEvent::GAMEPLAY_EMPTY_ROW_CREATED, 1);
    ASSERT_EQ(f.achievedGoals().size(), 1u) << c.storedIndex.dump();
    // Goal 1 was met by one line, and the announcement names the goal after it.
    EXPECT_EQ(f.achievedGoals()[0]->orderNumber(), 2);
  }
}

TEST(GoalProcessorTest, MissingKeysAreStoredWithTheirDefaults) {
  GoalFixture f;
  f.processor->loadUnfinishedSessionData();
  // Loading from an empty store writes the defaults back, so both keys exist afterwards.
  EXPECT_EQ(f.store->values.at("goalProcessor.lastAchievedGoalIndex"), -1);
  EXPECT_EQ(f.store->values.at("goalProcessor.isCurrentLevelGoalAchieved"), false);
  EXPECT_EQ(f.processor->getRestoredSessionGoal(), nullptr);
}

TEST(GoalProcessorTest, DestroyStopsListening) {
  GoalFixture f;
  f.processor->destroy();
  // Ten lines would meet any goal in the list, so the silence comes from `destroy()` and not from
  // a low count.
  f.lines(GameplayEvent::GAMEPLAY_EMPTY_ROW_CREATED, 10);
  EXPECT_TRUE(f.achievedGoals().empty());
}

}  // namespace
}  // namespace zandle::game
