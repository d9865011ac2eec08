/*
 * Drives the screen flow through FlowFixture and checks the states it enters, the screens left up
 * and the events sent, with a fake gameplay controller answering on the same bus. FlowCase rows
 * hold moves that must succeed; RefusedCase rows hold moves the state machine must turn down with
 * one fault and no change. The other tests cover start-up, the data handed to screens, one long
 * walk through the states, and silence after destroy. Lists are compared in full and in order, so
 * an extra event fails a test as surely as a missing one.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/fsm/IFSM.h"
#include "ui/guimanager/states/ShowMidrollAdGUIManagerState.h"
#include "ui/guimanager/support/FlowFixture.h"
#include "ui/panel/AchievementsPanel.h"
#include "ui/panel/DoubleScorePanel.h"
#include "ui/panel/LevelEndPanel.h"
#include "ui/panel/ExitConfirmationPanel.h"
#include "ui/panel/StatPanel.h"

namespace zandle::ui {
namespace {

using test::FlowFixture;
using P = panel::PanelNames;
using Strings = std::vector<std::string>;

// Short names for the screens the tables mention most; the rest are spelled out through P.
const char* const GAME = P::PANEL_GAME;
const char* const INTRO = P::PANEL_INTRO;
const char* const GOALS = P::PANEL_GOALS;
const char* const LEVELEND = P::PANEL_LEVELEND;
const char* const MENU = P::PANEL_INGAME_MENU;

// Start-up runs inside the fixture's constructor, so everything checked here has already happened
// when the first line of the body ends.
TEST(GUIManager, StartsInTheStartStateWithTheInGameAndIntroScreens) {
  FlowFixture f;
  EXPECT_EQ(f.state(), "showGameStart");
  // The trace checked further down shows the initialization state being entered and left as well,
  // yet entered() lists just the state that follows it.
  EXPECT_EQ(f.entered(), Strings{"showGameStart"});
  EXPECT_EQ(f.events.types(), (Strings{"gui.gamePanel.rootCreated", "gui.introPanel.show"}));
  EXPECT_EQ(f.screens(), (Strings{GAME, INTRO}));
  // The board root the controller keeps is the in-game screen's.
  const auto game = f.first<panel::GamePanel>(GAME);
  // An ASSERT, because the next lines dereference the panel and a null one would crash the whole
  // run instead of failing this test.
  ASSERT_TRUE(game);
  EXPECT_EQ(f.gameplay->viewsRoot(), game->getBoardRoot());
  EXPECT_EQ(game->gameSettings(), f.gameplay->gameSettings());
  EXPECT_FALSE(f.flow->isInGameplayState());
  // Start-up writes other trace lines too, so the ones about states and the board root are picked
  // out before their order is compared.
  Strings start;
  for (const auto& line : f.trace) {
    // With a start position of 0, rfind can match only at index 0, which makes it a "starts with"
    // test. The newState text stands in the middle of its line, so that one needs a plain find.
    if (line.rfind("--- state on", 0) == 0 || line.find("newState=") != std::string::npos ||
        line.rfind("--- Views root", 0) == 0)
      start.push_back(line);
  }
  // The order matters: the first state is left before the change is reported, the new state is
  // entered after it, and the board root is announced last, once showGameStart has been entered.
  EXPECT_EQ(start,
            (Strings{"--- state onEnter: guiManager.fsm.state.initialization",
                     "--- state onExit: guiManager.fsm.state.initialization",
                     "---========================== GUIManager state was changed--- "
                     "newState=guiManager.fsm.state.showGameStart",
                     "--- state onEnter: guiManager.fsm.state.showGameStart", "--- Views root created. Send event"}));
  // The streamed text is evaluated only when the expectation fails, which means the list has an
  // entry, so front() is not called on an empty list.
  EXPECT_TRUE(f.faults().empty()) << f.faults().front();
}

// One row: how to get there, what the player then does, and what follows.
struct FlowCase {
  // Printed through SCOPED_TRACE with a failure, to tell which row broke.
  const char* name;
  // May be null, and then the row starts on the intro. What this step enters and sends is dropped
  // before the action, so it does not belong in the expected lists.
  std::function<void(FlowFixture&)> before;
  // The part under test. Its states and events, and nothing earlier, are compared with the three
  // lists below.
  std::function<void(FlowFixture&)> action;
  // State names without the guiManager.fsm.state. prefix, in the order entered.
  Strings entered;
  // What is still up at the end of the row, with the in-game screen first.
  Strings screens;
  // Event types without their leading "event.", in the order recorded.
  Strings events;
  // Handed to make(). Rows that leave it out get false, and in those the double score follows a
  // whole-board clear with no delay.
  bool banner = false;
};

// From the intro through the goals screen into play: enters showGoal, then GameplayStart. It works
// only from a state where Play is on offer and no unfinished game is stored, since a stored one
// brings up the resume prompt first.
void playing(FlowFixture& f) {
  f.play();
  f.begin();
}
// One step beyond playing(), with the pause menu up over the in-game screen.
void inMenu(FlowFixture& f) {
  playing(f);
  f.gui(GuiEvent::GUI_INGAMEMENUPANEL_SHOW);
}

// Each row gets a fixture of its own, so rows can be added, moved or removed without touching the
// others.
TEST(GUIManager, MovesAsTheScreensAndTheGameAsk) {
  const std::vector<FlowCase> cases = {
      {"play and begin",
       nullptr,
       playing,
       {"showGoal", "GameplayStart"},
       {GAME},
       {"gui.goalsPanel.show", "gui.introPanel.closed", "gameplay.paused", "gui.gamePanel.show",
        "gui.goalsPanel.closed", "gameplay.started"}},
      {"pause menu and back",
       playing,
       [](FlowFixture& f) {
         // Opening the menu sends gameplay.paused and closing it sends gameplay.started, so the
         // two events pair up around the pause.
         f.gui(GuiEvent::GUI_INGAMEMENUPANEL_SHOW);
         f.gui(GuiEvent::GUI_INGAMEMENUPANEL_CLOSED);
       },
       {"showInGameMenu", "GameplayStart"},
       {GAME},
       {"gui.inGameMenuPanel.show", "gameplay.paused", "gui.inGameMenuPanel.closed", "gameplay.started"}},
      {"help from the menu comes back to a new menu",
       inMenu,
       [](FlowFixture& f) {
         // Leaving the menu for another screen sends gameplay.started, and coming back sends
         // gameplay.paused, although the flow does not pass through GameplayStart in between. The
         // statistics, achievements and exit rows show the same pair.
         f.gui(GuiEvent::GUI_HELPPANEL_SHOW);
         f.gui(GuiEvent::GUI_HELPPANEL_CLOSED);
       },
       {"showHelp", "showInGameMenu"},
       {GAME, MENU},
       {"gui.helpPanel.show", "gameplay.started", "gui.helpPanel.closed", "gameplay.paused"}},
      {"statistics from the menu",
       inMenu,
       [](FlowFixture& f) {
         f.gui(GuiEvent::GUI_STATPANEL_SHOW);
         f.gui(GuiEvent::GUI_STATPANEL_CLOSED);
       },
       {"showStat", "showInGameMenu"},
       {GAME, MENU},
       {"gui.statPanel.show", "gameplay.started", "gui.statPanel.closed", "gameplay.paused"}},
      {"achievements from the menu",
       inMenu,
       [](FlowFixture& f) {
         f.gui(GuiEvent::GUI_ACHIEVEMENTSPANEL_SHOW);
         f.gui(GuiEvent::GUI_ACHIEVEMENTSPANEL_CLOSED);
       },
       {"showAchievements", "showInGameMenu"},
       {GAME, MENU},
       {"gui.achievementsPanel.show", "gameplay.started", "gui.achievementsPanel.closed", "gameplay.paused"}},
      {"exit No",
       inMenu,
       [](FlowFixture& f) {
         f.gui(GuiEvent::GUI_EXITCONFIRMATIONPANEL_SHOW);
         // Answering No gives two gameplay.paused events: one ahead of the panel's closed event
         // and one after it, when the menu is entered again. The other screens opened from the
         // menu give one.
         f.exitNo();
       },
       {"showExitConfirmation", "showInGameMenu"},
       {GAME, MENU},
       {"gui.exitConfirmationPanel.show", "gameplay.started", "gameplay.paused", "gui.exitConfirmationPanel.closed",
        "gameplay.paused"}},
      {"exit Yes",
       [](FlowFixture& f) {
         // The confirmation is opened here and not in the action, so the expected lists begin with
         // the answer itself.
         inMenu(f);
         f.gui(GuiEvent::GUI_EXITCONFIRMATIONPANEL_SHOW);
       },
       [](FlowFixture& f) { f.exitYes(); },
       {"showGameStart"},
       {GAME, INTRO},
       {"gameplay.restartGame", "gui.introPanel.show"}},
      // A screen that is fading out is not the one the player sees: the flow reads and closes the new one.
      {"help from the menu closed at once, then Continue",
       inMenu,
       [](FlowFixture& f) {
         // No wait stands between these three calls, so the old menu is still fading when the new
         // one opens. Continue has to act on the new menu, and just the in-game screen may be
         // left.
         f.gui(GuiEvent::GUI_HELPPANEL_SHOW);
         f.gui(GuiEvent::GUI_HELPPANEL_CLOSED);
         f.gui(GuiEvent::GUI_INGAMEMENUPANEL_CLOSED);
       },
       {"showHelp", "showInGameMenu", "GameplayStart"},
       {GAME},
       {"gui.helpPanel.show", "gameplay.started", "gui.helpPanel.closed", "gameplay.paused",
        "gui.inGameMenuPanel.closed", "gameplay.started"}},
      {"help from the menu while the intro still fades out",
       nullptr,
       [](FlowFixture& f) {
         // The whole way from the intro is in the action because the loop waits 450 ms after the
         // before step, which would let the intro finish fading and lose the case.
         inMenu(f);
         f.gui(GuiEvent::GUI_HELPPANEL_SHOW);
         f.gui(GuiEvent::GUI_HELPPANEL_CLOSED);
       },
       {"showGoal", "GameplayStart", "showInGameMenu", "showHelp", "showInGameMenu"},
       {GAME, MENU},
       {"gui.goalsPanel.show", "gui.introPanel.closed", "gameplay.paused", "gui.gamePanel.show",
        "gui.goalsPanel.closed", "gameplay.started", "gui.inGameMenuPanel.show", "gameplay.paused",
        "gui.helpPanel.show", "gameplay.started", "gui.helpPanel.closed", "gameplay.paused"}},
      {"help from the intro",
       nullptr,
       [](FlowFixture& f) {
         // No game is running behind the intro, so this trip sends neither gameplay.started nor
         // gameplay.paused, unlike help from the menu.
         f.gui(GuiEvent::GUI_HELPPANEL_SHOW);
         f.gui(GuiEvent::GUI_HELPPANEL_CLOSED);
       },
       {"showHelp", "showGameStart"},
       {GAME, INTRO},
       {"gui.helpPanel.show", "gui.helpPanel.closed", "gui.introPanel.show"}},
      {"a completed level end and Continue",
       playing,
       [](FlowFixture& f) {
         // Ten lines meet the goal of level 1, as the gameplay.goalAchieved event shows, so the
         // result built when the time runs out says completed and Continue leads to the next goals
         // screen.
         f.linesCleared(10);
         f.gameplay->timeOver();
         // The two midRollAd events come before the level end's closed event. The
         // gui.introPanel.closed that follows the goals screen is sent on this path too, though
         // the player did not come from the intro.
         f.levelEndContinue();
       },
       {"showLevelEnd", "showGoal"},
       {GAME, GOALS},
       {"gameplay.emptyColumnCreated", "gameplay.goalAchieved", "gameplay.levelFinished", "gui.levelEndPanel.show",
        "gameplay.midRollAdPause", "gameplay.midRollAdResume", "gui.levelEndPanel.closed", "gui.goalsPanel.show",
        "gui.introPanel.closed", "gameplay.paused"}},
      {"a failed level end and Continue",
       playing,
       [](FlowFixture& f) {
         // No lines were cleared, so the result says not completed. The fake controller answers
         // the close with gameplay.restartGame, and that event takes the flow to the intro instead
         // of the goals.
         f.gameplay->timeOver();
         f.levelEndContinue();
       },
       {"showLevelEnd", "showGameStart"},
       {GAME, INTRO},
       {"gameplay.levelFinished", "gui.levelEndPanel.show", "gameplay.midRollAdPause", "gameplay.midRollAdResume",
        "gui.levelEndPanel.closed", "gameplay.restartGame", "gui.introPanel.show"}},
      {"achievements from the level end",
       [](FlowFixture& f) {
         playing(f);
         f.gameplay->timeOver();
       },
       [](FlowFixture& f) {
         // The first showing after a level finishes is not a reopened one; the check at the end of
         // this action expects the opposite for the second showing.
         EXPECT_FALSE(f.first<panel::LevelEndPanel>(P::PANEL_LEVELEND)->reopened());
         f.gui(GuiEvent::GUI_ACHIEVEMENTSPANEL_SHOW);
         EXPECT_EQ(f.screens(), (Strings{GAME, P::PANEL_ACHIEVEMENTS})) << "the level end closed at once";
         f.gui(GuiEvent::GUI_ACHIEVEMENTSPANEL_CLOSED);
         // The same level's result again: shown, not sounded or reported a second time.
         EXPECT_TRUE(f.first<panel::LevelEndPanel>(P::PANEL_LEVELEND)->reopened());
       },
       {"showAchievements", "showLevelEnd"},
       {GAME, LEVELEND},
       {"gui.achievementsPanel.show", "gui.achievementsPanel.closed", "gui.levelEndPanel.show"}},
      {"a whole-board clear without the banner",
       playing,
       [](FlowFixture& f) {
         f.wholeBoardCleared();
         // The panel gets the level score as the board holds it, 840, not a doubled figure. The
         // loop sets that number after make(), and it lasts because the fake board zeroes it only
         // in init(), which no step before this one calls.
         EXPECT_EQ(f.first<panel::DoubleScorePanel>(P::PANEL_DOUBLESCORE)->levelScore(), 840);
         // The flow does not go to the level end by itself: the fake controller answers the
         // panel's closed event with gameplay.levelFinished, and that opens the level end.
         f.doubleScoreContinue();
       },
       {"showDoubleScore", "showLevelEnd"},
       {GAME, LEVELEND},
       {"gameplay.allTilesCleared", "gameplay.emptyColumnCreated", "gameplay.goalAchieved", "gameplay.paused",
        "gui.doubleScorePanel.show", "gui.doubleScorePanel.closed", "gameplay.levelFinished",
        "gui.levelEndPanel.show"}},
      {"a whole-board clear with the banner waits 3 s",
       [](FlowFixture& f) {
         playing(f);
         // The row passes true to make() and also raises the banner here, before the clear, so
         // that the clear finds it up.
         f.raiseBanner();
       },
       [](FlowFixture& f) {
         f.wholeBoardCleared();
         // At 2600 ms the flow must still be in play. The next 500 ms bring the total to 3100 ms,
         // just past the 3 s delay, so the pair of waits brackets the moment from both sides.
         f.ground.wait(2600);
         EXPECT_EQ(f.state(), "GameplayStart");
         f.ground.wait(500);
       },
       {"showDoubleScore"},
       {GAME, P::PANEL_DOUBLESCORE},
       {"gameplay.allTilesCleared", "gameplay.emptyColumnCreated", "gameplay.goalAchieved", "gameplay.paused",
        "gui.doubleScorePanel.show"},
       true},
      {"the banner, then the pause menu within 3 s and still in it",
       [](FlowFixture& f) {
         playing(f);
         f.raiseBanner();
       },
       [](FlowFixture& f) {
         f.wholeBoardCleared();
         f.gui(GuiEvent::GUI_INGAMEMENUPANEL_SHOW);
         // The 3 s run out with the menu open. Nothing may cover the menu, and the loop's check on
         // faults also rules out a refused move to showDoubleScore.
         f.ground.wait(3500);
       },
       {"showInGameMenu"},
       {GAME, MENU},
       {"gameplay.allTilesCleared", "gameplay.emptyColumnCreated", "gameplay.goalAchieved", "gui.inGameMenuPanel.show",
        "gameplay.paused"},
       true},
      {"the banner, then the pause menu and back within 3 s",
       [](FlowFixture& f) {
         playing(f);
         f.raiseBanner();
       },
       [](FlowFixture& f) {
         f.wholeBoardCleared();
         f.gui(GuiEvent::GUI_INGAMEMENUPANEL_SHOW);
         f.gui(GuiEvent::GUI_INGAMEMENUPANEL_CLOSED);
         // The delay was interrupted by the menu but not lost: by 3500 ms after the return to play
         // the double score has come up. Its own gameplay.paused follows the gameplay.started of
         // the menu's close.
         f.ground.wait(3500);
       },
       {"showInGameMenu", "GameplayStart", "showDoubleScore"},
       {GAME, P::PANEL_DOUBLESCORE},
       {"gameplay.allTilesCleared", "gameplay.emptyColumnCreated", "gameplay.goalAchieved", "gui.inGameMenuPanel.show",
        "gameplay.paused", "gui.inGameMenuPanel.closed", "gameplay.started", "gameplay.paused",
        "gui.doubleScorePanel.show"},
       true},
      // The delayed start belongs to its level: a level end cancels it.
      {"the banner, the countdown ends within 3 s, a quick Continue and Begin",
       [](FlowFixture& f) {
         playing(f);
         f.raiseBanner();
       },
       [](FlowFixture& f) {
         f.wholeBoardCleared();
         f.ground.wait(1000);
         f.gameplay->timeOver();
         f.levelEndContinue();
         f.begin();
         // 1000 ms before the level end and 2500 ms here make 3500 ms since the clear. The flow is
         // in play again, where a double score would be accepted, so only a cancelled delay keeps
         // it out of the new level.
         f.ground.wait(2500);
       },
       {"showLevelEnd", "showGoal", "GameplayStart"},
       {GAME},
       {"gameplay.allTilesCleared", "gameplay.emptyColumnCreated", "gameplay.goalAchieved", "gameplay.levelFinished",
        "gui.levelEndPanel.show", "gameplay.midRollAdPause", "gameplay.midRollAdResume", "gui.levelEndPanel.closed",
        "gui.goalsPanel.show", "gui.introPanel.closed", "gameplay.paused", "gui.gamePanel.show",
        "gui.goalsPanel.closed", "gameplay.started"},
       true},
      // The double score waits for the clear's line count, which meets the goal.
      {"a whole-board clear before its lines are counted",
       playing,
       [](FlowFixture& f) {
         // Sends the clear alone, with no lines counted yet. The flow must stay in play, because
         // at this moment the goal is not met and a level finished now would count as failed.
         f.send<game::AllTilesCleared>();
         EXPECT_EQ(f.state(), "GameplayStart");
         EXPECT_FALSE(f.gameplay->isGoalAchieved());
         f.ground.wait(300);
         f.linesCleared(20);
         f.doubleScoreContinue();
         const auto levelEnd = f.first<panel::LevelEndPanel>(LEVELEND);
         // An ASSERT inside a lambda leaves just the lambda, so the loop's own checks on this row
         // still run after a failure here.
         ASSERT_TRUE(levelEnd && levelEnd->gameResult());
         EXPECT_TRUE(levelEnd->gameResult()->isLevelCompleted());
       },
       {"showDoubleScore", "showLevelEnd"},
       {GAME, LEVELEND},
       {"gameplay.allTilesCleared", "gameplay.emptyColumnCreated", "gameplay.goalAchieved", "gameplay.paused",
        "gui.doubleScorePanel.show", "gui.doubleScorePanel.closed", "gameplay.levelFinished",
        "gui.levelEndPanel.show"}},
      {"a whole-board clear whose level ends before its lines are counted",
       playing,
       [](FlowFixture& f) {
         f.send<game::AllTilesCleared>();
         f.gameplay->timeOver();
         // The goal is met after the level end has opened. The late count still sends
         // gameplay.goalAchieved, but the double score that was waiting for it must not appear
         // over the level end.
         f.linesCleared(20);
       },
       {"showLevelEnd"},
       {GAME, LEVELEND},
       {"gameplay.allTilesCleared", "gameplay.levelFinished", "gui.levelEndPanel.show", "gameplay.emptyColumnCreated",
        "gameplay.goalAchieved"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // With false the fixture leaves the flow unmade, so that make() can start it with the row's
    // banner setting.
    FlowFixture f(false);
    f.make(c.banner);
    f.gameplay->board_->levelScoreValue = 840;
    if (c.before) c.before(f);
    // Lets the fades begun by the before step end, so the action starts from settled screens. The
    // rows about fading screens depend on making their own moves without such a pause.
    f.ground.wait(450);
    // Called for its effect: it hands over the states entered so far and empties the record, so
    // the comparison after the action sees only new ones.
    f.entered();
    f.events.clear();
    c.action(f);
    EXPECT_EQ(f.entered(), c.entered);
    EXPECT_EQ(f.events.types(), c.events);
    EXPECT_EQ(f.screens(), c.screens);
    EXPECT_TRUE(f.faults().empty()) << f.faults().front();
  }
}

TEST(GUIManager, HandsTheScreensWhatTheyShow) {
  FlowFixture f;
  // Set straight on the fake board before play. Beginning a level does not call init() there, so
  // 1200 and 3 are still in place when the exit screen reads them.
  f.gameplay->board_->gameScoreValue = 1200;
  f.gameplay->board_->levelNumberValue = 3;
  inMenu(f);
  f.gui(GuiEvent::GUI_STATPANEL_SHOW);
  const auto stat = f.first<panel::StatPanel>(P::PANEL_STAT);
  ASSERT_TRUE(stat && stat->gameStat());
  // Compared with the controller's own figure, so the test holds whatever number a fresh store
  // gives.
  EXPECT_EQ(stat->gameStat()->highestLevel(), f.gameplay->gameStat().highestLevel());
  f.gui(GuiEvent::GUI_STATPANEL_CLOSED);
  f.gui(GuiEvent::GUI_EXITCONFIRMATIONPANEL_SHOW);
  const auto exit = f.first<panel::ExitConfirmationPanel>(P::PANEL_EXITCONFIRMATION);
  ASSERT_TRUE(exit);
  EXPECT_EQ(exit->score(), 1200);
  EXPECT_EQ(exit->currentLevelNum(), 3);
  f.exitNo();
  f.gui(GuiEvent::GUI_ACHIEVEMENTSPANEL_SHOW);
  const auto achievements = f.first<panel::AchievementsPanel>(P::PANEL_ACHIEVEMENTS);
  ASSERT_TRUE(achievements);
  // The lists hold shared pointers, so equality means that the panel shows the controller's own
  // achievement objects and not copies.
  EXPECT_EQ(achievements->achivementsList(), f.gameplay->achievementManager()->getAchievements());
  f.gui(GuiEvent::GUI_ACHIEVEMENTSPANEL_CLOSED);
  f.gui(GuiEvent::GUI_INGAMEMENUPANEL_CLOSED);
  EXPECT_TRUE(f.flow->isInGameplayState());

  // Achievements from a level end: a new level-end screen with the same result.
  f.gameplay->timeOver();
  // Kept in a shared pointer of its own, because the panel it came from is replaced by the trip to
  // the achievements.
  const auto result = f.first<panel::LevelEndPanel>(LEVELEND)->gameResult();
  ASSERT_TRUE(result);
  f.gui(GuiEvent::GUI_ACHIEVEMENTSPANEL_SHOW);
  f.gui(GuiEvent::GUI_ACHIEVEMENTSPANEL_CLOSED);
  f.screens();
  const auto again = f.first<panel::LevelEndPanel>(LEVELEND);
  ASSERT_TRUE(again && again->gameResult());
  // Compared field by field, since the fake controller builds a new result object on each request
  // and equal pointers would ask for more than the test needs.
  EXPECT_EQ(again->gameResult()->getLevelNum(), result->getLevelNum());
  EXPECT_EQ(again->gameResult()->isLevelCompleted(), result->isLevelCompleted());
  EXPECT_EQ(again->gameResult()->getGameScore(), result->getGameScore());
  // True although no line was cleared: the flag says that the level's play is over, not that its
  // goal was met.
  EXPECT_TRUE(f.flow->isLevelGameplayCompleted());
  EXPECT_TRUE(f.faults().empty()) << f.faults().front();
}

// One fixture walks the whole way, so a step depends on the state left by the steps before it.
// When adding one, add its states at the same place in the long list at the end.
TEST(GUIManager, EveryTransitionOfTheTableSucceedsFromItsState) {
  FlowFixture f;
  f.gui(GuiEvent::GUI_HELPPANEL_SHOW);
  f.gui(GuiEvent::GUI_HELPPANEL_CLOSED);
  playing(f);
  f.gui(GuiEvent::GUI_INGAMEMENUPANEL_SHOW);
  f.gui(GuiEvent::GUI_HELPPANEL_SHOW);
  f.gui(GuiEvent::GUI_HELPPANEL_CLOSED);
  f.gui(GuiEvent::GUI_STATPANEL_SHOW);
  f.gui(GuiEvent::GUI_STATPANEL_CLOSED);
  f.gui(GuiEvent::GUI_EXITCONFIRMATIONPANEL_SHOW);
  f.exitNo();
  f.gui(GuiEvent::GUI_ACHIEVEMENTSPANEL_SHOW);
  f.gui(GuiEvent::GUI_ACHIEVEMENTSPANEL_CLOSED);
  f.gui(GuiEvent::GUI_INGAMEMENUPANEL_CLOSED);
  // Level 1's goal is met here, so the level end reached next leads on to showGoal. The later
  // timeOver() comes without cleared lines and takes the other way out, to showGameStart.
  f.linesCleared(10);
  f.gameplay->timeOver();
  f.gui(GuiEvent::GUI_ACHIEVEMENTSPANEL_SHOW);
  f.gui(GuiEvent::GUI_ACHIEVEMENTSPANEL_CLOSED);
  f.levelEndContinue();
  f.begin();
  f.wholeBoardCleared();
  f.doubleScoreContinue();
  f.levelEndContinue();
  f.begin();
  f.gameplay->timeOver();
  f.levelEndContinue();
  // The failed level's screen forgot the game; a save from an earlier run is on offer again.
  f.ground.store->saveData(setting::StorageConstants::KEY_GAMEPLAYCONTROLLER_HAS_UNFINISHED_SESSION, true);
  f.play();
  // Declining the stored game goes on to the goals screen, not back to the intro.
  f.resumeNo();
  f.begin();
  f.gui(GuiEvent::GUI_INGAMEMENUPANEL_SHOW);
  f.gui(GuiEvent::GUI_EXITCONFIRMATIONPANEL_SHOW);
  f.exitYes();
  f.play();
  f.begin();
  // Nothing asks for the advert cover; the table allows it from play.
  EXPECT_TRUE(f.flow->moveTo(*f.flow->fsm(), ShowMidrollAdGUIManagerState::NAME, "the test"));
  // The record is read once, at the end, so the list starts with the state entered by the
  // constructor.
  EXPECT_EQ(f.entered(), (Strings{"showGameStart",
                                  "showHelp",
                                  "showGameStart",
                                  "showGoal",
                                  "GameplayStart",
                                  "showInGameMenu",
                                  "showHelp",
                                  "showInGameMenu",
                                  "showStat",
                                  "showInGameMenu",
                                  "showExitConfirmation",
                                  "showInGameMenu",
                                  "showAchievements",
                                  "showInGameMenu",
                                  "GameplayStart",
                                  "showLevelEnd",
                                  "showAchievements",
                                  "showLevelEnd",
                                  "showGoal",
                                  "GameplayStart",
                                  "showDoubleScore",
                                  "showLevelEnd",
                                  "showGoal",
                                  "GameplayStart",
                                  "showLevelEnd",
                                  "showGameStart",
                                  "showLoadUnfinishedSession",
                                  "showGoal",
                                  "GameplayStart",
                                  "showInGameMenu",
                                  "showExitConfirmation",
                                  "showGameStart",
                                  "showGoal",
                                  "GameplayStart",
                                  "showMidrollAd"}));
  EXPECT_EQ(f.screens(), (Strings{GAME, P::PANEL_AD_COVER}));
  EXPECT_TRUE(f.faults().empty()) << f.faults().front();
}

TEST(GUIManager, WritesATraceLineForEachScreenEventAndHearsNothingOnceDestroyed) {
  FlowFixture f;
  f.play();
  // The trace writes the full type with "event." in front, while events.types() lists it without.
  // The size of 1 also catches an event handled twice.
  EXPECT_EQ(f.traceWith("--- GUI Event processed--- type=event.gui.goalsPanel.show").size(), 1u);
  f.flow->destroy();
  EXPECT_EQ(f.traceWith("--- destroy GUIManager---").size(), 1u);
  // Both would move a living flow: Begin from the goals into play, then the end of the time to the
  // level end. The state stays showGoal, and no fault is what matters less here than no new entry.
  f.begin();
  f.gameplay->timeOver();
  EXPECT_EQ(f.state(), "showGoal");
  EXPECT_EQ(f.entered(), (Strings{"showGameStart", "showGoal"}));
  f.flow.reset();
}

struct RefusedCase {
  const char* name;
  std::function<void(FlowFixture&)> before;
  std::function<void(FlowFixture&)> trigger;
  // The full type of the event that asks for the move, with "event." in front, as quoted at the
  // end of the fault.
  const char* cause;
  // The state the move would have entered, without its prefix.
  const char* target;
};

TEST(GUIManager, ARefusedMoveIsASoftFaultAndChangesNothing) {
  // Makes a trigger that sends one GUI event. The lambda copies the pointer and not the text, so
  // pass constants such as GuiEvent's, which outlast the table.
  const auto gui = [](const char* type) { return [type](FlowFixture& f) { f.gui(type); }; };
  const std::vector<RefusedCase> cases = {
      {"Begin on the intro", nullptr, gui(GuiEvent::GUI_GAMEPANEL_SHOW), "event.gui.gamePanel.show", "GameplayStart"},
      {"the countdown behind the intro", nullptr, [](FlowFixture& f) { f.gameplay->timeOver(); },
       "event.gameplay.levelFinished", "showLevelEnd"},
      {"the countdown behind the pause menu", inMenu, [](FlowFixture& f) { f.gameplay->timeOver(); },
       "event.gameplay.levelFinished", "showLevelEnd"},
      {"the menu's Continue on the intro", nullptr, gui(GuiEvent::GUI_INGAMEMENUPANEL_CLOSED),
       "event.gui.inGameMenuPanel.closed", "GameplayStart"},
      {"statistics during play", playing, gui(GuiEvent::GUI_STATPANEL_SHOW), "event.gui.statPanel.show", "showStat"},
      {"help during play", playing, gui(GuiEvent::GUI_HELPPANEL_SHOW), "event.gui.helpPanel.show", "showHelp"},
      {"a restart during play", playing, [](FlowFixture& f) { f.send<game::RestartGame>(); },
       "event.gameplay.restartGame", "showGameStart"},
      {"the resume prompt during play", playing, gui(GuiEvent::GUI_LOADUNFINISHEDSESSIONPANEL_SHOW),
       "event.gui.loadUnfinishedSession.show", "showLoadUnfinishedSession"},
      {"the pause menu on the goals screen", [](FlowFixture& f) { f.play(); }, gui(GuiEvent::GUI_INGAMEMENUPANEL_SHOW),
       "event.gui.inGameMenuPanel.show", "showInGameMenu"},
      {"the double score on the level end",
       [](FlowFixture& f) {
         playing(f);
         f.gameplay->timeOver();
       },
       gui(GuiEvent::GUI_DOUBLESCOREPANEL_SHOW), "event.gui.doubleScorePanel.show", "showDoubleScore"},
      {"a second level end",
       [](FlowFixture& f) {
         // The fault wanted is for the second finish, so the first one, which is accepted, belongs
         // in the before step. A move from showLevelEnd to itself is refused like any other that
         // the table does not hold.
         playing(f);
         f.gameplay->timeOver();
       },
       [](FlowFixture& f) { f.gameplay->timeOver(); }, "event.gameplay.levelFinished", "showLevelEnd"},
      {"exit's No on the intro", nullptr, gui(GuiEvent::GUI_EXITCONFIRMATIONPANEL_CLOSED),
       "event.gui.exitConfirmationPanel.closed", "showInGameMenu"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FlowFixture f;
    if (c.before) c.before(f);
    // State and screens are noted after the before step, so a row need not spell out where it
    // starts.
    const std::string state = f.state();
    const Strings screens = f.screens();
    f.entered();
    // Clears what setting up may have left, so the count of one below belongs to the trigger.
    f.ground.faults.clear();
    EXPECT_NO_THROW(c.trigger(f));
    EXPECT_EQ(f.state(), state);
    EXPECT_EQ(f.entered(), Strings{});
    EXPECT_EQ(f.screens(), screens);
    // An ASSERT, since the next line reads the first fault. Exactly one: a refused move is
    // reported, and reported once.
    ASSERT_EQ(f.faults().size(), 1u);
    // For the first row this gives a move from guiManager.fsm.state.showGameStart to
    // guiManager.fsm.state.GameplayStart, asked by "event.gui.gamePanel.show". The text is
    // compared letter for letter, so a change of wording has to be made on both sides.
    EXPECT_EQ(f.faults()[0], "Wrong transition from state guiManager.fsm.state." + state +
                                 " to state guiManager.fsm.state." + c.target + " in FSM(FSM_GUIMANAGER) (asked by \"" +
                                 c.cause + "\")");
  }
  // A state the machine does not hold.
  FlowFixture f;
  f.ground.faults.clear();
  // An unknown name is told apart from a forbidden move by its message, and the caller sees false.
  // The last argument is free text that ends up in the "asked by" part.
  EXPECT_FALSE(f.flow->moveTo(*f.flow->fsm(), "guiManager.fsm.state.nowhere", "the test"));
  ASSERT_EQ(f.faults().size(), 1u);
  EXPECT_EQ(f.faults()[0],
            "State guiManager.fsm.state.nowhere didn't registred in FSM(FSM_GUIMANAGER) (asked by \"the test\")");
  EXPECT_EQ(f.state(), "showGameStart");
}

}  // namespace
}  // namespace zandle::ui
