/*
 * Checks the level-end popup from opening, through receiving a result, to leaving by Continue or
 * by the achievements button. A test opens the panel, sets the fields of the shared FakeResult and
 * hands it over with setGameResult, which fills in the title and figures and causes the sound and
 * the analytics report. The order of effects is read from the fixture's timeline, and score
 * changes are sent over the bus. Tests that open the panel repeatedly close it and wait 450 before
 * the next round, so that each round works on a panel of its own.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/eventbus/Subscriptions.h"
#include "game/gameplay/event/GameplayEvents.h"
#include "game/gameplay/event/IGameResult.h"
#include "setting/GameConstants.h"
#include "setting/StorageConstants.h"
#include "support/FakeAdvertisingSdk.h"
#include "support/RecordingAnalyticManager.h"
#include "ui/adrequester/HeyzapAdRequester.h"
#include "ui/panel/LevelEndPanel.h"
#include "ui/panel/PanelNames.h"
#include "ui/panel/PopupFixture.h"

namespace zandle::ui::panel {
namespace {

using Strings = std::vector<std::string>;
using setting::StorageConstants;
using zandle::test::analyticCall;

// The controller's figures as a test sets them; read at every call, as the live controller is.
struct FakeResult : game::IGameResult {
  // The defaults describe a completed level. Tests overwrite single fields, also after
  // setGameResult, to see whether the panel reads the figure again or keeps what it showed before.
  int levelNum = 4;
  bool completed = true;
  int levelScore = 1500;
  int gameScore = 870;
  // The panel shows these two as one sum, so the defaults stand for five cleared lines.
  int rows = 2, columns = 3;
  std::string bestWord = "pizza";
  int bestWordScore = 140;

  int getLevelNum() const override { return levelNum; }
  bool isLevelCompleted() const override { return completed; }
  int getLevelScore() const override { return levelScore; }
  int getGameScore() const override { return gameScore; }
  int getClearedRowsCount() const override { return rows; }
  int getClearedColumnsCount() const override { return columns; }
  std::string getBestWord() const override { return bestWord; }
  int getBestWordScore() const override { return bestWordScore; }
};

// Holds the popup fixture and one FakeResult for each test. The result is shared with the panel
// through a shared_ptr, so changing a field here changes what the panel reads at its next refresh.
class LevelEndPanelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // This is a static value that outlives the test. It is set to a known text here because the
    // endGamePlay report is expected to carry it as its first argument.
    setting::GameConstants::CURRENT_GAMEPLAY_ID = "gameplay-7";
    // Starts with an unfinished game in the store, so that a test can tell a failed level, which
    // must overwrite both values, from a completed one, which must leave them alone.
    f.ground.store->values[StorageConstants::KEY_GAMEPLAYCONTROLLER_HAS_UNFINISHED_SESSION] = true;
    f.ground.store->values[StorageConstants::KEY_GAMEPLAYCONTROLLER_UNFINISHED_SESSION_TIMESTAMP] = 1234.0;
  }
  std::shared_ptr<LevelEndPanel> open() { return f.open<LevelEndPanel>(PanelNames::PANEL_LEVELEND); }
  // Collects what the panel shows as six texts in a fixed order: score, last level score, highest
  // level, best word, best word score, cleared lines. Expected lists must follow this order, and
  // index 0 is the score field.
  Strings figures(const LevelEndPanel& panel) const {
    Strings shown{test::PopupFixture::textOf(panel.scoreField())};
    for (const char* key :
         {LevelEndPanel::ROW_LAST_LEVEL_SCORE, LevelEndPanel::ROW_HIGHEST_LEVEL, LevelEndPanel::ROW_BEST_WORD,
          LevelEndPanel::ROW_BEST_WORD_SCORE, LevelEndPanel::ROW_CLEARED_LINES}) {
      // A missing row becomes a visible marker in the list, so the comparison fails with a
      // readable difference instead of a null access.
      shown.push_back(panel.row(key) ? panel.row(key)->value() : "<none>");
    }
    return shown;
  }

  test::PopupFixture f;
  std::shared_ptr<FakeResult> result = std::make_shared<FakeResult>();
};

TEST_F(LevelEndPanelTest, OpensWithItsShowEventAnEmptyTitleAndNoFigures) {
  const auto panel = open();
  ASSERT_TRUE(panel);
  // f.take() also empties the timeline, so this covers what opening causes and nothing later.
  EXPECT_EQ(f.take(), (Strings{"analytics pageView", "gui.levelEndPanel.show"}));
  EXPECT_EQ(test::PopupFixture::textOf(panel->titleField()), "");
  // Before a result arrives the score field holds a placeholder of three dashes, while the five
  // rows are present but empty.
  EXPECT_EQ(figures(*panel), (Strings{"---", "", "", "", "", ""}));
  EXPECT_EQ(panel->row(LevelEndPanel::ROW_CLEARED_LINES)->label(), "Lines cleared");
  // No new achievements (and no in-game screen to say otherwise): the plain picture.
  EXPECT_TRUE(panel->achievementsEmptyButton()->visible());
  EXPECT_FALSE(panel->achievementsFullButton()->visible());
  EXPECT_TRUE(f.ground.faults.empty()) << f.ground.faults.front();
}

// The steps are the complete timeline from setGameResult. For a failed level the two store writes
// have to come before the sound and the report.
struct ResultCase {
  bool completed;
  const char* title;
  Strings steps;
  const char* endState;
};

TEST_F(LevelEndPanelTest, TheResultForgetsAFailedGameThenShowsPlaysAndReports) {
  // The completed case has to stay first. Both cases use one store, and the failed case leaves the
  // unfinished flag at false, which the completed case would then find instead of the true from
  // SetUp.
  const std::vector<ResultCase> cases = {
      {true, "LEVEL COMPLETED", {"sound levelCompleted", "analytics endGamePlay"}, "Succeeded"},
      {false,
       "GREAT JOB!",
       {"store gameplayController.hasUnfinishedSession=false",
        "store gameplayController.unfinishedSessionTimestamp=-1.0", "sound gameOver", "analytics endGamePlay"},
       "Failed"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    const auto panel = open();
    f.clear();
    result->completed = c.completed;
    // f.clear() empties the timeline but not the analytics recorder, so reports from the previous
    // round are still counted. The check below therefore asks for one more than before, not for
    // exactly one.
    const auto callsBefore = f.ground.analytics->callsOf("endGamePlay").size();
    panel->setGameResult(result);
    EXPECT_EQ(f.take(), c.steps);
    EXPECT_EQ(test::PopupFixture::textOf(panel->titleField()), c.title);
    const auto reports = f.ground.analytics->callsOf("endGamePlay");
    ASSERT_EQ(reports.size(), callsBefore + 1);
    // The score reported is the game score of 870, not the level score of 1500, and the level
    // number is sent as text.
    EXPECT_EQ(reports.back(), analyticCall("endGamePlay", {"gameplay-7", "4", 870, c.endState, nullptr, nullptr}));
    EXPECT_EQ(f.ground.store->values[StorageConstants::KEY_GAMEPLAYCONTROLLER_HAS_UNFINISHED_SESSION],
              !c.completed ? false : true);
    f.ground.panels->closeByName(PanelNames::PANEL_LEVELEND, true);
    // Closing takes time. The wait lets the old panel go before the next round opens a new one
    // under the same name.
    f.ground.wait(450);
  }
}

// One set of figures and the six texts expected for it, in the order that figures() returns them.
struct FiguresCase {
  const char* name;
  int gameScore, levelScore, levelNum, rows, columns;
  std::string bestWord;
  int bestWordScore;
  Strings shown;
};

// Numbers get a comma between groups of three digits, and the best word is shown in capitals. The
// line count is rows plus columns without a comma: 7 and 5 give 12, and 600 and 600 give 1200,
// where a level number of 1200 is shown as 1,200.
TEST_F(LevelEndPanelTest, ShowsTheFiguresWithSeparatorsExceptTheLines) {
  const std::vector<FiguresCase> cases = {
      {"big", 1234567, 45000, 1200, 7, 5, "winner", 1020, {"1,234,567", "45,000", "1,200", "WINNER", "1,020", "12"}},
      {"small", 999, 999, 3, 0, 1, "ace", 15, {"999", "999", "3", "ACE", "15", "1"}},
      {"no word", 0, 0, 1, 0, 0, "", 0, {"0", "0", "1", "", "0", "0"}},
      {"many lines", 10, 10, 2, 600, 600, "x", 1, {"10", "10", "2", "X", "1", "1200"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto panel = open();
    result->levelNum = c.levelNum;
    result->levelScore = c.levelScore;
    result->gameScore = c.gameScore;
    result->rows = c.rows;
    result->columns = c.columns;
    result->bestWord = c.bestWord;
    result->bestWordScore = c.bestWordScore;
    panel->setGameResult(result);
    EXPECT_EQ(figures(*panel), c.shown);
    f.ground.panels->closeByName(PanelNames::PANEL_LEVELEND, true);
    f.ground.wait(450);
  }
}

// Separates what follows the score from what is fixed by the result: the figures are read again at
// each score change, while the title stays as setGameResult set it.
TEST_F(LevelEndPanelTest, RefreshesTheFiguresAtEveryScoreChangeUntilDisposedAndLeavesTheTitle) {
  const auto panel = open();
  result->completed = false;
  panel->setGameResult(result);
  result->gameScore = 5000;
  // Turns the result into a completed one after the title is set. A refresh that also rebuilt the
  // title would now show LEVEL COMPLETED and fail the check below.
  result->completed = true;
  core::eventbus::send<game::GameScoreChanged>(*f.ground.bus, 5000);
  EXPECT_EQ(figures(*panel)[0], "5,000");
  EXPECT_EQ(test::PopupFixture::textOf(panel->titleField()), "GREAT JOB!");
  f.ground.panels->closeByName(PanelNames::PANEL_LEVELEND, true);
  // At 200 the panel is closing but not yet disposed, so the next score change must still reach
  // it. After 250 more, 450 in all, it is gone.
  f.ground.wait(200);
  result->gameScore = 6000;
  core::eventbus::send<game::GameScoreChanged>(*f.ground.bus, 6000);
  EXPECT_EQ(figures(*panel)[0], "6,000");
  f.ground.wait(250);
  EXPECT_EQ(f.ground.openCount(PanelNames::PANEL_LEVELEND), 0u);
  // No panel is left to show this one. The send is made to check that a late event raises no
  // fault.
  core::eventbus::send<game::GameScoreChanged>(*f.ground.bus, 7000);
  EXPECT_TRUE(f.ground.faults.empty()) << f.ground.faults.front();
}

// Until setGameResult has been called there is nothing to read figures from, so the event must
// leave the placeholder in place even though it carries a score.
TEST_F(LevelEndPanelTest, AScoreChangeBeforeTheResultShowsNothing) {
  const auto panel = open();
  core::eventbus::send<game::GameScoreChanged>(*f.ground.bus, 5000);
  EXPECT_EQ(figures(*panel)[0], "---");
}

// Whether the level was completed, and the full timeline that Continue must cause. The goals
// screen is asked for only after a completed level.
struct ContinueCase {
  bool completed;
  Strings events;
};

// The requester is present but no advert has been made available, so the resume follows the pause
// directly, and both come before the closed event.
TEST_F(LevelEndPanelTest, ContinueWithoutAnAdvertEndsThePauseAtOnceAndLeadsOn) {
  zandle::test::ScopedAdvertisingSdk sdk;
  f.ground.configurator->addRealization<adrequester::IAdRequester>(
      adrequester::HeyzapAdRequester::create(f.ground.bus));
  const std::vector<ContinueCase> cases = {
      {true,
       {"sound buttonClick", "gameplay.midRollAdPause", "gameplay.midRollAdResume", "gui.levelEndPanel.closed",
        "gui.goalsPanel.show"}},
      {false, {"sound buttonClick", "gameplay.midRollAdPause", "gameplay.midRollAdResume", "gui.levelEndPanel.closed"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.completed);
    const auto panel = open();
    result->completed = c.completed;
    panel->setGameResult(result);
    f.clear();
    // Declared inside the loop, so a value from the previous round cannot pass for this one.
    std::any closedWith;
    core::eventbus::Subscriptions watch(f.ground.bus);
    // The subscription needs an owner object to be tied to. The number itself is not used.
    const auto owner = std::make_shared<int>(0);
    watch.onScene(
        GuiEvent::GUI_LEVELENDPANEL_CLOSED, owner, [&closedWith](int&, platform::Event& e) { closedWith = e.data(); },
        GuiEvent::TOPIC);
    test::PopupFixture::press(panel->continueButton());
    // The second press must not add a second pause, closed event or click to the list.
    test::PopupFixture::press(panel->continueButton());
    EXPECT_EQ(f.take(), c.events);
    // The pointer form gives null when the event carried nothing or another type. Stopping here
    // keeps the next line from throwing bad_any_cast.
    ASSERT_TRUE(std::any_cast<bool>(&closedWith));
    EXPECT_EQ(std::any_cast<bool>(closedWith), c.completed);
    f.ground.wait(450);
    EXPECT_EQ(f.ground.openCount(PanelNames::PANEL_LEVELEND), 0u);
  }
}

// With an advert available, Continue still closes the panel and asks for the goals screen at once.
// Only the resume is held back until the advert is closed.
TEST_F(LevelEndPanelTest, ContinueWithAnAdvertShownResumesOnlyAtItsHide) {
  zandle::test::ScopedAdvertisingSdk sdk;
  f.ground.configurator->addRealization<adrequester::IAdRequester>(
      adrequester::HeyzapAdRequester::create(f.ground.bus));
  sdk.sdk().interstitialFake().available = true;
  const auto panel = open();
  panel->setGameResult(result);
  f.clear();
  test::PopupFixture::press(panel->continueButton());
  EXPECT_EQ(f.take(), (Strings{"sound buttonClick", "gameplay.midRollAdPause", "gui.levelEndPanel.closed",
                               "gui.goalsPanel.show"}));
  // Lets the panel's closing time pass first, which shows that the later resume does not depend on
  // the panel still being open.
  f.ground.wait(450);
  sdk.sdk().interstitialFake().close();
  EXPECT_EQ(f.take(), (Strings{"gameplay.midRollAdResume"}));
}

// The pause and resume pair belongs to the advert step. With no requester registered the step
// drops out and the rest keeps its order.
TEST_F(LevelEndPanelTest, WithoutAnAdvertRequesterNeitherPauseNorResumeIsSent) {
  const auto panel = open();
  panel->setGameResult(result);
  f.clear();
  test::PopupFixture::press(panel->continueButton());
  EXPECT_EQ(f.take(), (Strings{"sound buttonClick", "gui.levelEndPanel.closed", "gui.goalsPanel.show"}));
}

// The empty and the full picture are two buttons with one shared answer: after the first press
// neither may send again. Continue has its own guard and must still work.
TEST_F(LevelEndPanelTest, TheAchievementsButtonAnswersOnceForBothPictures) {
  const auto panel = open();
  panel->setGameResult(result);
  f.clear();
  test::PopupFixture::press(panel->achievementsEmptyButton());
  test::PopupFixture::press(panel->achievementsEmptyButton());
  test::PopupFixture::press(panel->achievementsFullButton());
  EXPECT_EQ(f.take(), (Strings{"sound buttonClick", "gui.achievementsPanel.show"}));
  // Continue still works.
  test::PopupFixture::press(panel->continueButton());
  EXPECT_EQ(f.take(), (Strings{"sound buttonClick", "gui.levelEndPanel.closed", "gui.goalsPanel.show"}));
}

TEST_F(LevelEndPanelTest, AReturnFromTheAchievementsShowsTheResultWithoutASecondSoundOrReport) {
  auto panel = open();
  panel->setGameResult(result);
  f.ground.panels->closeByName(PanelNames::PANEL_LEVELEND, true);
  f.ground.wait(450);
  f.clear();
  panel = open();
  // Has to be set before setGameResult, since that call is where the sound and the report would
  // happen. The title and the figures are still filled in.
  panel->setReopened(true);
  panel->setGameResult(result);
  EXPECT_EQ(f.take(), (Strings{"analytics pageView", "gui.levelEndPanel.show"}));
  EXPECT_EQ(test::PopupFixture::textOf(panel->titleField()), "LEVEL COMPLETED");
  EXPECT_EQ(figures(*panel)[0], "870");
  // The one report comes from the first opening. The recorder keeps it across f.clear(), so a
  // second report would make this 2.
  EXPECT_EQ(f.ground.analytics->callsOf("endGamePlay").size(), 1u);
}

}  // namespace
}  // namespace zandle::ui::panel
