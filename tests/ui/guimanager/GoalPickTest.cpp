/*
 * Checks which goal and level the player gets after Play when the store holds a game saved at
 * different moments. Saved games come mostly from real runs: savedAt() plays one fixture, saves
 * and returns the store's values, and a second fixture starts from them, like an app launched
 * again. The values must be in the store before make() starts the flow. The last tests follow the
 * level-completed flag through a refused load and through save, Continue and load.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "ui/guimanager/support/FlowFixture.h"

namespace zandle::ui {
namespace {

using test::FlowFixture;
using K = setting::StorageConstants;
using P = panel::PanelNames;
using Stored = std::map<std::string, core::storage::IStorageManager::Value>;

// Plays a first run up to a moment, saves the game there as the app does when it goes to the
// background, and gives what the store then holds.
Stored savedAt(const std::function<void(FlowFixture&)>& play) {
  // This fixture is gone when the function returns; the values are returned as a copy, so they
  // outlive it.
  FlowFixture f;
  play(f);
  f.send<game::SaveUnfinishedSessionState>();
  // The flow must take its own part in the save, and do so once.
  EXPECT_EQ(f.traceWith("--- saving current session data for GUIManager  ---").size(), 1u);
  return f.ground.store->values;
}

void levelOneCompleted(FlowFixture& f) { f.playLevel(true); }

struct PickCase {
  const char* name;
  // A function and not a ready map, so a row's first run is played inside the loop, under that
  // row's SCOPED_TRACE.
  std::function<Stored()> store;
  // The order number of the goal shown, which can differ from the level: the last row expects goal
  // 50 on level 52.
  int goal;
  int level;
  bool levelEndClosed;  // the pick sends "levelEndPanel.closed" with true before the goals screen
};

TEST(GoalPick, ResumesEachStoredGameOnItsLevelWithItsGoal) {
  const std::vector<PickCase> cases = {
      {"nothing stored", [] { return Stored{}; }, 1, 1, false},
      {"saved in level 1 before its goal",
       [] {
         return savedAt([](FlowFixture& f) {
           f.play();
           f.begin();
         });
       },
       1, 1, false},
      {"saved in a later level before its goal",
       [] {
         return savedAt([](FlowFixture& f) {
           levelOneCompleted(f);
           f.levelEndContinue();
           f.begin();
         });
       },
       2, 2, false},
      {"saved in a later level after its goal",
       [] {
         return savedAt([](FlowFixture& f) {
           levelOneCompleted(f);
           f.levelEndContinue();
           f.begin();
           f.linesCleared(10);
         });
       },
       2, 2, false},
      {"saved at a completed level's end", [] { return savedAt(levelOneCompleted); }, 2, 2, true},
      // The level-completed flag goes with the level end's close, so the next goals screen is no level end.
      {"saved at the next level's goals screen",
       [] {
         return savedAt([](FlowFixture& f) {
           levelOneCompleted(f);
           f.levelEndContinue();
           EXPECT_FALSE(f.flow->isLevelGameplayCompleted());
         });
       },
       2, 2, false},
      {"beyond level 50",
       [] {
         return Stored{{K::KEY_GAMEPLAYCONTROLLER_HAS_UNFINISHED_SESSION, true},
                       {K::KEY_GAMEPLAYCONTROLLER_LEVELNUM, 52},
                       {K::KEY_GOALPROCESSOR_LAST_ACHIEVED_GOAL_INDEX, 50},
                       {K::KEY_GOALPROCESSOR_IS_CURRENT_LEVEL_GOAL_ACHIEVED, false},
                       {K::KEY_GUIMANAGER_LEVEL_GAMEPLAY_COMPLETED, false}};
       },
       50, 52, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Runs the row's first game to its end before the second fixture is built.
    const Stored stored = c.store();
    FlowFixture f(false);
    f.ground.store->values = stored;
    f.make();
    f.ground.wait(450);
    // Drops the start-up events, so the searches below cover just Play and the answer to the
    // prompt.
    f.events.clear();
    f.play();
    // A row's store is either empty or holds an unfinished game, so emptiness alone decides
    // whether the prompt is expected.
    const bool offered = !stored.empty();
    EXPECT_EQ(f.state(), offered ? "showLoadUnfinishedSession" : "showGoal");
    if (offered) f.resumeYes();
    EXPECT_EQ(f.state(), "showGoal");
    const auto goals = f.first<panel::GoalsPanel>(P::PANEL_GOALS);
    ASSERT_TRUE(goals && goals->currentGoal());
    EXPECT_EQ(goals->currentGoal()->orderNumber(), c.goal);
    EXPECT_EQ(f.gameplay->levelNum(), c.level);
    const auto types = f.events.types();
    const auto closed = std::find(types.begin(), types.end(), "gui.levelEndPanel.closed");
    EXPECT_EQ(closed != types.end(), c.levelEndClosed);
    if (closed != types.end()) {
      // The goals screen shows the goal current at that time, so the controller has to move on
      // first; in the other order the player would see the goal already met.
      EXPECT_LT(closed - types.begin(), std::find(types.begin(), types.end(), "gui.introPanel.closed") - types.begin())
          << "the next level begins before the goals screen opens";
      // A second close would move the fake controller on once more, to level 3.
      EXPECT_EQ(std::count(types.begin(), types.end(), "gui.levelEndPanel.closed"), 1);
    }
    if (offered) {
      EXPECT_EQ(f.traceWith("--- loading of current session data for GUIManager ---").size(), 1u);
    }
    // Holds for the row saved with the flag set as well, because the close sent by the pick takes
    // it down.
    EXPECT_FALSE(f.flow->isLevelGameplayCompleted());
    EXPECT_TRUE(f.faults().empty()) << f.faults().front();
  }
}

TEST(GoalPick, ALoadTheControllerDiscardedRestoresNothing) {
  Stored stored = savedAt(levelOneCompleted);
  // Makes sure the store really offers a set flag; without it the checks below would pass for the
  // wrong reason.
  ASSERT_EQ(stored[K::KEY_GUIMANAGER_LEVEL_GAMEPLAY_COMPLETED], true);
  FlowFixture f(false);
  f.ground.store->values = stored;
  // The fake controller then answers the load by marking the stored game as not unfinished. It
  // hears the load before the flow does, so the flow finds the mark already withdrawn.
  f.gameplay->refuseLoad = true;
  f.make();
  f.play();
  f.resumeYes();
  EXPECT_FALSE(f.flow->isLevelGameplayCompleted()) << "the flag stays as it was";
  EXPECT_EQ(f.events.count("gui.levelEndPanel.closed"), 0);
  const auto goals = f.first<panel::GoalsPanel>(P::PANEL_GOALS);
  ASSERT_TRUE(goals && goals->currentGoal());
  // Goal 1 on level 1 is a new game. Had the flag been restored, the pick would have closed a
  // level end and moved on to level 2.
  EXPECT_EQ(goals->currentGoal()->orderNumber(), 1);
  EXPECT_EQ(f.gameplay->levelNum(), 1);
}

TEST(GoalPick, TheLevelEndFlagIsSavedAndLoadedWithTheGame) {
  FlowFixture f;
  levelOneCompleted(f);
  EXPECT_TRUE(f.flow->isLevelGameplayCompleted());
  f.send<game::SaveUnfinishedSessionState>();
  EXPECT_EQ(f.ground.store->values[K::KEY_GUIMANAGER_LEVEL_GAMEPLAY_COMPLETED], true);
  // The level end's Continue ends the level's play.
  f.levelEndContinue();
  EXPECT_FALSE(f.flow->isLevelGameplayCompleted());
  // Continue lowered the flag in memory while the store kept the true saved before it, so this
  // load brings it back.
  f.send<game::LoadUnfinishedSessionState>();
  EXPECT_TRUE(f.flow->isLevelGameplayCompleted()) << "restored while the game is on offer";
}

}  // namespace
}  // namespace zandle::ui
