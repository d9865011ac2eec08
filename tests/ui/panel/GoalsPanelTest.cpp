/*
 * Drives the goals panel through a popup fixture and checks what the player reads and what
 * beginning a level sets off. Each test opens the panel, and most give it a goal, sometimes after
 * a level number, then press the begin button. Results are read from the text fields, the
 * fixture's ordered log, the recorded analytics calls and the global gameplay id, which each begin
 * replaces.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/localization/ILocalizationManager.h"
#include "game/gameplay/goal/Goal.h"
#include "setting/GameConstants.h"
#include "support/RecordingAnalyticManager.h"
#include "ui/panel/GoalsPanel.h"
#include "ui/panel/PanelNames.h"
#include "ui/panel/PopupFixture.h"

namespace zandle::ui::panel {
namespace {

using Strings = std::vector<std::string>;
using zandle::test::analyticCall;

class GoalsPanelTest : public ::testing::Test {
 protected:
  std::shared_ptr<const game::IGoal> goal(int order) {
    // Texts and line counts stop at 10 while the order goes on: goal(7) uses goals_goal7_descr
    // with 7 lines, goal(12) keeps order 12 but uses goals_goal10_descr with 10 lines.
    const int lines = order < 10 ? order : 10;
    const auto texts = f.ground.context.getRealization<core::localization::ILocalizationManager>();
    return std::make_shared<game::Goal>(order, texts->getString("goals_goal" + std::to_string(lines) + "_descr"), lines,
                                        lines, true);
  }
  std::shared_ptr<GoalsPanel> open() { return f.open<GoalsPanel>(PanelNames::PANEL_GOALS); }

  test::PopupFixture f;
};

TEST_F(GoalsPanelTest, OpensPausedWithItsFirstTextsBeforeAGoalComes) {
  const auto goals = open();
  ASSERT_TRUE(goals);
  EXPECT_EQ(f.take(), (Strings{"analytics pageView", "gameplay.paused"}));
  EXPECT_EQ(f.ground.analytics->calls().at(0), analyticCall("pageView", {"GoalsPage", nullptr, -1, nullptr}));
  EXPECT_EQ(test::PopupFixture::textOf(goals->titleField()), "Level");
  EXPECT_EQ(test::PopupFixture::textOf(goals->descriptionField()), "Goal description");
  // A null goal is accepted and leaves the opening title in place.
  goals->setCurrentGoal(nullptr);
  EXPECT_EQ(test::PopupFixture::textOf(goals->titleField()), "Level");
  // The streamed message is evaluated only when the expectation fails, so front() is not called on
  // an empty list.
  EXPECT_TRUE(f.ground.faults.empty()) << f.ground.faults.front();
}

// The level number, when given, wins over the goal's order: the row with goal 50 and level 51
// expects "Level 51" and reports "51", while the description still comes from the goal.
struct GoalCase {
  int goal;
  int level;  // 0: not given
  const char* title;
  const char* description;
  const char* reported;
};

TEST_F(GoalsPanelTest, NamesTheLevelAndItsGoalAndBeginsThatLevel) {
  const std::vector<GoalCase> cases = {
      {7, 0, "Level 7", "Wipe clear at least 7 lines of letter tiles.", "7"},
      {7, 7, "Level 7", "Wipe clear at least 7 lines of letter tiles.", "7"},
      {12, 12, "Level 12", "Wipe clear at least 10 lines of letter tiles.", "12"},
      {50, 51, "Level 51", "Wipe clear at least 10 lines of letter tiles.", "51"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    const auto goals = open();
    if (c.level) goals->setLevelNumber(c.level);
    goals->setCurrentGoal(goal(c.goal));
    EXPECT_EQ(test::PopupFixture::textOf(goals->titleField()), c.title);
    EXPECT_EQ(test::PopupFixture::textOf(goals->descriptionField()), c.description);
    // Drops the page view recorded at opening, so that exactly one call remains to be counted
    // after the press.
    f.ground.analytics->clear();
    test::PopupFixture::press(goals->beginButton());
    ASSERT_EQ(f.ground.analytics->calls().size(), 1u);
    EXPECT_EQ(f.ground.analytics->calls()[0],
              analyticCall("beginGamePlay", {*setting::GameConstants::CURRENT_GAMEPLAY_ID, c.reported, false, nullptr,
                                             nullptr, nullptr, nullptr}));
    // Lets the closing finish before the next case opens a panel under the same name.
    f.ground.wait(450);
  }
}

TEST_F(GoalsPanelTest, BeginActsOnceInOrderAndClosesTheScreen) {
  const auto goals = open();
  goals->setCurrentGoal(goal(1));
  f.clear();
  test::PopupFixture::press(goals->beginButton());
  EXPECT_EQ(f.take(),
            (Strings{"sound buttonClick", "analytics beginGamePlay", "gui.gamePanel.show", "gameplay.started"}));
  // One press comes at once and another after 200, while the panel is still closing; neither may
  // add to the log. The panel is expected gone after 450 in total.
  test::PopupFixture::press(goals->beginButton());
  f.ground.wait(200);
  test::PopupFixture::press(goals->beginButton());
  EXPECT_TRUE(f.take().empty());
  f.ground.wait(250);
  EXPECT_EQ(f.ground.openCount(PanelNames::PANEL_GOALS), 0u);
}

TEST_F(GoalsPanelTest, EachBeginMakesANewGameplayIdAlsoForTheSameLevelAgain) {
  std::set<std::string> ids;
  for (int round = 0; round < 3; ++round) {
    const auto goals = open();
    goals->setLevelNumber(1);
    goals->setCurrentGoal(goal(1));
    test::PopupFixture::press(goals->beginButton());
    ASSERT_TRUE(setting::GameConstants::CURRENT_GAMEPLAY_ID);
    EXPECT_EQ(setting::GameConstants::CURRENT_GAMEPLAY_ID->size(), 36u);
    // The set drops duplicates, so three entries at the end prove three different ids, although
    // level and goal are the same in each round.
    ids.insert(*setting::GameConstants::CURRENT_GAMEPLAY_ID);
    f.ground.wait(450);
  }
  EXPECT_EQ(ids.size(), 3u);
}

TEST_F(GoalsPanelTest, WithoutAGoalBeginStillWorks) {
  const auto goals = open();
  f.clear();
  test::PopupFixture::press(goals->beginButton());
  EXPECT_EQ(f.take(),
            (Strings{"sound buttonClick", "analytics beginGamePlay", "gui.gamePanel.show", "gameplay.started"}));
  // With neither goal nor level number, the level is reported as "0".
  EXPECT_EQ(f.ground.analytics->callsOf("beginGamePlay").at(0).arguments.at(1), "0");
}

}  // namespace
}  // namespace zandle::ui::panel
