/*
 * Feeds board events to an AchievementManager over a real event bus and checks which achievements
 * it completes, in what order, and what it stores. submit() imitates a submitted word, other tests
 * send goals or whole clears directly, and completedIds() reads the answers back from the
 * recorder. The store and the texts belong to the fixture, not to the manager, so a second manager
 * can be built on the marks that the first one left.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/eventbus/EventBusProxy.h"
#include "game/gameplay/achievment/AchievementConstants.h"
#include "game/gameplay/achievment/AchievementManager.h"
#include "game/gameplay/event/GameplayEvents.h"
#include "game/gameplay/goal/Goal.h"
#include "game/support/FakeGameTexts.h"
#include "support/FakeGameStore.h"
#include "support/GameplayEventRecorder.h"

namespace zandle::game {
namespace {

using core::eventbus::send;

class AchievementManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    texts->texts["achievements_8_title"] = "The winner";
    texts->texts["achievements_8_description"] = "Submit the word WINNER.";
    makeManager();
  }
  void makeManager() {
    // Creating and initialising are separate steps; a manager has to be initialised before events
    // are sent to it.
    manager = AchievementManager::create(bus, store, texts);
    manager->init();
  }
  // What the board sends for a submitted word: the word, then the new game score, then the empty word.
  void submit(const std::string& word, int gameScore) {
    // The order matters: the manager credits a word when the score follows it, and the empty word
    // then clears it.
    send<WordScoreChanged>(*bus, WordInfo(word, true, 10));
    send<GameScoreChanged>(*bus, gameScore);
    send<WordScoreChanged>(*bus, WordInfo("", false, 0));
  }
  std::vector<int> completedIds() const {
    std::vector<int> ids;
    for (const auto& a : events.payloads<AchievementCompleted>()) ids.push_back(a->id());
    return ids;
  }

  std::shared_ptr<core::eventbus::ITovEventBus> bus = std::make_shared<core::eventbus::EventBusProxy>(nullptr, nullptr);
  // Declared after the bus because members are initialised in order of declaration and the
  // recorder takes the bus.
  test::GameplayEventRecorder events{bus};
  std::shared_ptr<test::FakeGameStore> store = std::make_shared<test::FakeGameStore>();
  std::shared_ptr<testing::FakeGameTexts> texts = std::make_shared<testing::FakeGameTexts>();
  std::shared_ptr<AchievementManager> manager;
};

TEST_F(AchievementManagerTest, InitBuildsTheTwentyFiveWithTheirTextsAndStoredMarks) {
  ASSERT_EQ(manager->getAchievements().size(), 25u);
  for (int id = 1; id <= 25; ++id) {
    // Ids start at 1 and the list at 0, so id 8 sits at index 7.
    EXPECT_EQ(manager->getAchievements()[id - 1]->id(), id);
    EXPECT_EQ(store->values.at("achievement_" + std::to_string(id)), false);
  }
  EXPECT_EQ(manager->getAchievement(8)->title(), "The winner");
  EXPECT_EQ(manager->getAchievement(8)->description(), "Submit the word WINNER.");
  EXPECT_EQ(manager->getAchievement(1)->title(), "");  // a missing text is empty
  EXPECT_EQ(manager->getAchievement(26), nullptr);
}

// The name becomes part of the generated test's name, so it may hold only characters that
// GoogleTest accepts there.
struct WordCase {
  const char* name;
  std::vector<std::pair<std::string, int>> submissions;  // word, game score after it
  std::vector<int> expected;
};

// Each row runs on a fresh fixture, so no mark carries over from one row to the next.
class AchievementWordTest : public AchievementManagerTest, public ::testing::WithParamInterface<WordCase> {};

TEST_P(AchievementWordTest, EarnsInTheOrderOfLengthSpecialWordThenBand) {
  for (const auto& [word, score] : GetParam().submissions) submit(word, score);
  EXPECT_EQ(completedIds(), GetParam().expected);
}

// Words of three to seven letters earn ids 21 to 25, so WINNER gives 24 before its own 8. Scores
// from 1000, 2500, 5000, 10000 and 20000 earn 1 to 5, and only the band that the score lands in
// counts: going from 999 to 3000 gives 2 and not 1. The two-letter "xq" keeps length out of the
// band rows.
INSTANTIATE_TEST_SUITE_P(
    Words, AchievementWordTest,
    ::testing::Values(WordCase{"winnerEarnsLengthThenWord", {{"WINNER", 300}}, {24, 8}},
                      WordCase{"oneLetterRepeated", {{"aaa", 30}}, {}},
                      WordCase{"eightLetters", {{"absolute", 80}}, {}},
                      WordCase{"threeToSeven",
                               {{"cat", 10}, {"cats", 20}, {"stabs", 30}, {"abacus", 40}, {"absolve", 50}},
                               {21, 22, 23, 24, 25}},
                      WordCase{"appleThenBand", {{"Apple", 1200}}, {23, 9, 1}},
                      WordCase{"bombEarnsBandOnly", {{"*BOMB*", 1500}}, {1}},
                      WordCase{"bandJumpSkipsTheLowerBand", {{"xq", 999}, {"xq", 3000}}, {2}},
                      WordCase{"everyBand",
                               {{"xq", 1000}, {"xq", 2500}, {"xq", 5000}, {"xq", 10000}, {"xq", 20000}},
                               {1, 2, 3, 4, 5}}),
    [](const auto& info) { return info.param.name; });

TEST_F(AchievementManagerTest, AnEarnedAchievementSendsNothingButIsWrittenAgain) {
  submit("cat", 10);
  // Forgets the writes made by "cat", so the single write counted below belongs to "dog", which
  // has three letters as well.
  store->writes.clear();
  submit("dog", 20);
  EXPECT_EQ(completedIds(), std::vector<int>{21});
  EXPECT_EQ(std::count(store->writes.begin(), store->writes.end(), "achievement_21"), 1);
}

TEST_F(AchievementManagerTest, AValidWordLeftChosenEarnsNothingAtTheNextDeal) {
  send<WordScoreChanged>(*bus, WordInfo("apple", true, 50));  // chosen, never submitted
  send<WordScoreChanged>(*bus, WordInfo("", false, 0));       // the deal announces the empty word
  // The score arrives after the empty word, so "apple" is no longer there to earn its length or
  // its special mark.
  send<GameScoreChanged>(*bus, 0);
  EXPECT_EQ(completedIds(), std::vector<int>{});
}

TEST_F(AchievementManagerTest, GoalsOfLevelsThreeFiveSevenTenAndTwenty) {
  std::vector<std::shared_ptr<const IGoal>> next;
  for (int order = 2; order <= 50; ++order) next.push_back(std::make_shared<Goal>(order, std::nullopt, 1, 1, true));
  next.push_back(std::make_shared<Goal>(50, std::nullopt, 1, 1, true));  // carried again after the 50th
  next.push_back(nullptr);
  // The orders run from 2 to 50, then 50 comes again and a null goal last. Five ids, each once,
  // show that the repeat and the null earn nothing.
  for (const auto& goal : next) send<GoalAchieved>(*bus, goal);
  EXPECT_EQ(completedIds(), (std::vector<int>{11, 12, 13, 14, 15}));
}

TEST_F(AchievementManagerTest, TheFifthWholeClearAcrossGamesAndARestartOfTheAppCountsAgain) {
  for (int i = 0; i < 3; ++i) send<AllTilesCleared>(*bus);
  manager->reset();  // a new game
  for (int i = 0; i < 3; ++i) send<AllTilesCleared>(*bus);
  // Six clears with reset() after the third still earn all five ids, each once: reset() keeps the
  // progress, and the surplus clear adds nothing.
  EXPECT_EQ(completedIds(), (std::vector<int>{16, 17, 18, 19, 20}));
}

TEST_F(AchievementManagerTest, MarksPersistAcrossANewManagerOnTheSameStore) {
  // "game" earns 22 for its four letters and 6 as a special word; a score of 0 reaches no band.
  submit("game", 0);
  manager->dispose();
  makeManager();
  EXPECT_TRUE(manager->getAchievement(6)->isCompleted());
  EXPECT_TRUE(manager->getAchievement(22)->isCompleted());
  EXPECT_FALSE(manager->getAchievement(1)->isCompleted());
  // The recorder outlives the first manager and still holds its two completions.
  events.sent.clear();
  submit("game", 0);
  EXPECT_EQ(completedIds(), std::vector<int>{});
}

TEST_F(AchievementManagerTest, DisposeRemovesTheListeners) {
  manager->dispose();
  // With its listeners in place the manager would earn 21 for the three letters and 1 for the
  // score of 1000.
  submit("cat", 1000);
  EXPECT_EQ(completedIds(), std::vector<int>{});
}

}  // namespace
}  // namespace zandle::game
