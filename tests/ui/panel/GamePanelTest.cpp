/*
 * Drives the in-game screen with bus events and passing time, then reads its visible parts, the
 * event log and the recorded sound, analytics and store calls. Screen is the harness: it opens the
 * panel, gives it settings, resets it and clears the logs, so a test begins on level 1 with the
 * countdown stopped. The countdown ties the groups together, since popups, the goal clip, adverts,
 * level starts and restored sessions all decide whether it runs. For saved sessions, savedGame()
 * plays on one Screen and hands its store to a second one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/crypto/utils/EncryptedInt.h"
#include "core/eventbus/Subscriptions.h"
#include "core/poolmanager/DefaultPoolManagerImplementation.h"
#include "core/ui/components/textfield/TovTextField.h"
#include "display/BlurFilter.h"
#include "display/Button.h"
#include "display/Image.h"
#include "display/MovieClip.h"
#include "display/Point.h"
#include "display/Quad.h"
#include "game/gameplay/achievment/IAchievement.h"
#include "game/gameplay/board/Board.h"
#include "game/gameplay/board/BoardView.h"
#include "game/gameplay/board/ScoreCalculator.h"
#include "game/gameplay/board/WordValidator.h"
#include "game/gameplay/board/support/BoardFixture.h"
#include "game/gameplay/event/GameplayEvents.h"
#include "game/gameplay/goal/Goal.h"
#include "game/gameplay/powerup/BombTilePowerup.h"
#include "game/gameplay/powerup/BombTilePowerupView.h"
#include "game/gameplay/powerup/IBombTilePowerup.h"
#include "game/gameplay/tile/BaseTileMotionController.h"
#include "game/gameplay/tile/ITile.h"
#include "game/gameplay/tile/TileViewFactory.h"
#include "game/support/FixedResolver.h"
#include "platform/Timer.h"
#include "setting/GameConstants.h"
#include "setting/GameSettings.h"
#include "setting/StorageConstants.h"
#include "support/LogCapture.h"
#include "support/ScopedTextureSet.h"
#include "ui/guimanager/GuiEvent.h"
#include "ui/guimanager/SendGuiEvent.h"
#include "ui/panel/GamePanel.h"
#include "ui/panel/PanelNames.h"
#include "ui/support/EventLog.h"
#include "ui/support/ScreenFixture.h"
#include "ui/widget/PowerupProgressIndicator.h"

namespace zandle::ui::panel {
namespace {

using core::eventbus::send;
using setting::StorageConstants;

// The seconds are a comma-separated list with one entry per level: "90,100,110" gives level 1 90
// seconds, level 2 100 and level 3 110.
std::shared_ptr<const setting::GameSettings> settingsWith(const std::string& seconds) {
  return std::make_shared<const setting::GameSettings>(setting::GameSettings::fromXmlText(
      "<settings><BombChargerScore>250</BombChargerScore><SecondsForLevel>" + seconds +
      "</SecondsForLevel><TileHitRadius>24</TileHitRadius><BackgroundsForLevels>1</BackgroundsForLevels></settings>"));
}

game::LevelInfo level(int number, int lines) {
  return game::LevelInfo(number, std::make_shared<game::Goal>(number, std::nullopt, lines, 0, false));
}

class Achievement : public game::IAchievement {
 public:
  int id() const override { return 3; }
  const std::string& title() const override { return title_; }
  const std::string& description() const override { return description_; }
  bool isCompleted() const override { return true; }

 private:
  // The texts are members because the interface returns them by reference, and a string made
  // inside a getter would be gone before the caller read it.
  std::string title_ = "Wordsmith", description_ = "Ten words";
};

// The in-game screen opened as the flow opens it, on the real bus, clocks, atlases and fonts.
struct Screen {
  // A level needs its settings before reset() can set its seconds, so setGameSettings comes first.
  // The 450 ms let the opening finish, and the clears drop what the set-up itself sent and played.
  // Only the event log and the sound calls are cleared; analytics and store writes of the set-up
  // remain for a test to clear.
  explicit Screen(const std::string& seconds = "90,100,110", int width = 682, int height = 1024)
      : ground(width, height), log(ground.bus) {
    ground.panels->registerPanel(PanelNames::PANEL_GAME, core::panels::PanelClass::of<GamePanel>());
    panel = std::dynamic_pointer_cast<GamePanel>(ground.panels->open(PanelNames::PANEL_GAME));
    panel->setGameSettings(settingsWith(seconds));
    panel->reset();
    ground.wait(450);
    log.clear();
    ground.sound->calls.clear();
  }
  // The screen leaves the display tree before its services go: the fixture's scene outlives them.
  ~Screen() {
    // The gameplay id is static, so an id set by one test would otherwise still be there for the
    // next Screen.
    setting::GameConstants::CURRENT_GAMEPLAY_ID.reset();
    panel->removeFromParent(true);
  }

  // Two forms of one helper: this one for events without data, the next for events that carry a
  // payload.
  template <class T>
  void gameplay() {
    send<T>(*ground.bus);
  }
  // The event type is named by the caller and the payload type follows from it, so an argument may
  // convert on the way, as typeid(...) does to a PowerupKind.
  template <class T>
  void gameplay(typename T::Payload payload) {
    send<T>(*ground.bus, std::move(payload));
  }
  void gui(const char* type) { sendGuiEvent(*ground.bus, type); }
  // Application events go to the bus as bare platform events, without the helpers for gameplay and
  // screen events.
  void app(const char* type) { ground.bus->dispatchEvent(std::make_shared<platform::Event>(type)); }
  int sounds(const std::string& name) const {
    int n = 0;
    // A recorded play may carry more text after the name, so the start of the call is matched,
    // which would also count a longer name with the same beginning. Calls that are not plays must
    // match in full.
    for (const auto& call : ground.sound->calls) n += call.rfind("play " + name, 0) == 0 || call == name ? 1 : 0;
    return n;
  }
  const GamePanel::Parts& parts() const { return panel->parts(); }
  void giveBombs(int count) {
    for (int i = 0; i < count; ++i) gameplay<game::PowerupAddedToInventory>(typeid(game::IBombTilePowerup));
  }

  // The order of these members matters: the log is built on the ground's bus, so ground must come
  // first and is destroyed last.
  test::ScreenGround ground;
  test::EventLog log;
  std::shared_ptr<GamePanel> panel;
};

// ---- countdown ------------------------------------------------------------------------------------

TEST(GamePanelCountdown, WarnsAtThirtyAndEverySecondFromFifteenThenEnds) {
  struct Case {
    const char* seconds;
    int warnings30;
    int warnings15;
    bool redAtStart;
  };
  // The 15-second warning sounds at every value from 15 down to 0, which makes 16. A start at 31
  // or 16 reaches its first warning by ticking; a start at 30 or 15 gets it from reset() itself.
  // From 1 there are two, one at the reset and one at 0. The red digits show from 15 down, so 16
  // still starts white.
  for (const Case& c : {Case{"31", 1, 16, false}, Case{"30", 1, 16, false}, Case{"16", 0, 16, false},
                        Case{"15", 0, 16, true}, Case{"1", 0, 2, true}}) {
    SCOPED_TRACE(c.seconds);
    Screen s(c.seconds);
    // The set-up's own warning counts too: reset sets the level's seconds.
    s.ground.sound->calls.clear();
    s.log.clear();
    s.panel->reset();
    EXPECT_EQ(s.parts().secondsRed->visible(), c.redAtStart);
    // Exactly one of the two digit fields shows at a time.
    EXPECT_NE(s.parts().secondsWhite->visible(), s.parts().secondsRed->visible());
    s.gameplay<game::GameplayStarted>();
    const int total = std::stoi(c.seconds);
    for (int i = 0; i < total; ++i) s.ground.wait(1000);
    EXPECT_EQ(s.sounds("timer30sec"), c.warnings30);
    EXPECT_EQ(s.sounds("timer15sec"), c.warnings15);
    EXPECT_TRUE(s.parts().secondsRed->visible());
    EXPECT_EQ(s.parts().secondsRed->text(), "0");
    EXPECT_TRUE(s.panel->isTimeOver());
    const auto types = s.log.types();
    ASSERT_FALSE(types.empty());
    // The end of time must be the last event, with nothing sent after it.
    EXPECT_EQ(types.back(), "gameplay.timeOver");
    EXPECT_EQ(s.log.count("gameplay.timeOver"), 1);
    // The warnings travel without a topic: no gameplay listener hears them.
    EXPECT_EQ(s.log.count("gameplay.timer15sec"), 0);
    // Nothing starts a finished countdown again.
    s.gameplay<game::GameplayResumed>();
    // Three more seconds would be enough for a wrongly restarted clock to tick and send a second
    // timeOver.
    s.ground.wait(3000);
    EXPECT_EQ(s.log.count("gameplay.timeOver"), 1);
    EXPECT_EQ(s.panel->secondsLeft(), 0);
  }
}

TEST(GamePanelCountdown, AStopWithinASecondGivesThatPartBackAndStartsCountOnce) {
  Screen s;
  s.gameplay<game::GameplayStarted>();
  s.gameplay<game::GameplayResumed>();  // the board announces its resumption as well
  // With two starts in a row, a clock that counted both would already stand at 88.
  s.ground.wait(1000);
  EXPECT_EQ(s.panel->secondsLeft(), 89);
  // These 600 ms belong to an unfinished second and are dropped by the pause.
  s.ground.wait(600);
  s.gameplay<game::GameplayPaused>();
  EXPECT_FALSE(s.panel->isTimeOver());
  s.ground.wait(5000);
  EXPECT_EQ(s.panel->secondsLeft(), 89);
  s.gameplay<game::GameplayStarted>();
  // After the restart a whole second is needed again. Had the 600 ms been kept, the tick to 88
  // would come after 400 ms, so 89 at 900 ms and 88 at 1000 ms prove the rule.
  s.ground.wait(900);
  EXPECT_EQ(s.panel->secondsLeft(), 89);
  s.ground.wait(100);
  EXPECT_EQ(s.panel->secondsLeft(), 88);
}

TEST(GamePanelCountdown, EachEventOfTheTableLeavesTheCountdownRunningOrNot) {
  struct Case {
    const char* type;
    bool gui;
    bool runningAfter;
  };
  // The rows state what the event does to a running countdown. The shows of the menu, intro,
  // achievements, statistics, help and double-score screens stop it. The goals and level-end
  // events leave it alone in both directions, so those screens depend on a separate pause event.
  // The last row is a gameplay event and takes the other sending path.
  const std::vector<Case> cases = {
      {GuiEvent::GUI_INGAMEMENUPANEL_SHOW, true, false},    {GuiEvent::GUI_INTROPANEL_SHOW, true, false},
      {GuiEvent::GUI_ACHIEVEMENTSPANEL_SHOW, true, false},  {GuiEvent::GUI_STATPANEL_SHOW, true, false},
      {GuiEvent::GUI_HELPPANEL_SHOW, true, false},          {GuiEvent::GUI_DOUBLESCOREPANEL_SHOW, true, false},
      {GuiEvent::GUI_ACHIEVEMENTSPANEL_CLOSED, true, true}, {GuiEvent::GUI_STATPANEL_CLOSED, true, true},
      {GuiEvent::GUI_HELPPANEL_CLOSED, true, true},         {GuiEvent::GUI_DOUBLESCOREPANEL_CLOSED, true, true},
      {GuiEvent::GUI_GOALSPANEL_SHOW, true, true},          {GuiEvent::GUI_GOALSPANEL_CLOSED, true, true},
      {GuiEvent::GUI_LEVELENDPANEL_SHOW, true, true},       {GuiEvent::GUI_LEVELENDPANEL_CLOSED, true, true},
      {game::GameplayPaused::TYPE, false, false},
  };
  Screen s;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    // Each row begins with a running clock, whatever the row before left behind.
    s.gameplay<game::GameplayStarted>();
    if (c.gui) {
      s.gui(c.type);
    } else {
      s.gameplay<game::GameplayPaused>();
    }
    EXPECT_EQ(s.panel->isCountdownRunning(), c.runningAfter);
  }
  // The closing of the pause menu and of the introduction start it.
  for (const char* type : {GuiEvent::GUI_INGAMEMENUPANEL_CLOSED, GuiEvent::GUI_INTROPANEL_CLOSED}) {
    SCOPED_TRACE(type);
    // Stopped first, so that a running clock afterwards can only come from the closing event.
    s.gameplay<game::GameplayPaused>();
    s.gui(type);
    EXPECT_TRUE(s.panel->isCountdownRunning());
  }
  // Leaving the pause menu for another screen: the flow's "started", then that screen's ".show".
  for (const char* type : {GuiEvent::GUI_HELPPANEL_SHOW, GuiEvent::GUI_STATPANEL_SHOW,
                           GuiEvent::GUI_ACHIEVEMENTSPANEL_SHOW, GuiEvent::GUI_INTROPANEL_SHOW}) {
    SCOPED_TRACE(type);
    s.gui(GuiEvent::GUI_INGAMEMENUPANEL_SHOW);
    s.gameplay<game::GameplayStarted>();
    // The show comes last and wins: the clock started one line earlier must stand still again.
    s.gui(type);
    EXPECT_FALSE(s.panel->isCountdownRunning());
  }
  s.gameplay<game::StartNextLevel>(level(2, 2));
  EXPECT_FALSE(s.panel->isCountdownRunning());
  // A new level also sets the timer's own tick count back to zero, not only the shown seconds.
  EXPECT_EQ(s.panel->countdown()->currentCount(), 0);
}

// ---- panes ----------------------------------------------------------------------------------------

TEST(GamePanelPanes, WordScoreAndLines) {
  Screen s;
  struct WordCase {
    const char* word;
    bool valid;
    int score;
    const char* shown;
  };
  // The word is put in capitals and cut to ten characters, so twelve letters end at J. Validity
  // alone picks the green or the red field, and the other one is hidden. An empty invalid word
  // still shows its red field, with no text in it.
  for (const auto& c : {WordCase{"abcdefghijkl", true, 120, "ABCDEFGHIJ"}, WordCase{"qzx", false, 0, "QZX"},
                        WordCase{"", false, 0, ""}, WordCase{"*BOMB*", true, 300, "*BOMB*"}}) {
    SCOPED_TRACE(c.word);
    s.gameplay<game::WordScoreChanged>(game::WordInfo(c.word, c.valid, c.score));
    const auto& shown = c.valid ? s.parts().wordGreen : s.parts().wordRed;
    EXPECT_TRUE(shown->visible());
    EXPECT_FALSE((c.valid ? s.parts().wordRed : s.parts().wordGreen)->visible());
    EXPECT_EQ(shown->text(), c.shown);
    // A score of zero hides the field instead of showing "0".
    EXPECT_EQ(s.parts().wordScore->visible(), c.score != 0);
    if (c.score) {
      EXPECT_EQ(s.parts().wordScore->text(), std::to_string(c.score));
    }
  }
  struct ScoreCase {
    int score;
    const char* shown;
  };
  // 999 has no separator and 1000 is the first value with one; seven digits need two.
  for (const auto& c : {ScoreCase{999, "999"}, ScoreCase{1000, "1,000"}, ScoreCase{1234567, "1,234,567"}}) {
    s.ground.sound->calls.clear();
    s.gameplay<game::GameScoreChanged>(c.score);
    EXPECT_EQ(s.parts().score->text(), c.shown);
    EXPECT_EQ(s.sounds("collapseTiles"), 1);
  }
  // The payload is the new total of lines, not an addition: 3 and then 4 gives 4, not 7. Rows and
  // columns share this one total, and it may pass the target of 1.
  s.gameplay<game::EmptyRowCreated>(3);
  EXPECT_EQ(s.parts().goalValue->text(), "Lines 3 / 1");
  s.gameplay<game::EmptyColumnCreated>(4);
  EXPECT_EQ(s.parts().goalValue->text(), "Lines 4 / 1");
  EXPECT_EQ(s.parts().levelTitle->text(), "Level 1");
  EXPECT_EQ(s.parts().secondsWhite->text(), "90");
  EXPECT_TRUE(s.ground.faults.empty()) << s.ground.faults.front();
}

TEST(GamePanelPanes, ANewGameAfterLevelFiveAndANextLevelThatKeepsTheScore) {
  // Six levels, so level 5 has its own entry, 130, and a wrong index would show 120 or 20.
  Screen s("90,100,110,120,130,20");
  s.gameplay<game::GameScoreChanged>(4500);
  s.gameplay<game::StartNextLevel>(level(5, 4));
  EXPECT_EQ(s.panel->score(), 4500);
  EXPECT_EQ(s.parts().score->text(), "4,500");
  EXPECT_EQ(s.parts().levelTitle->text(), "Level 5");
  EXPECT_EQ(s.parts().goalValue->text(), "Lines 0 / 4");
  EXPECT_EQ(s.parts().secondsWhite->text(), "130");
  s.gameplay<game::EmptyRowCreated>(2);
  s.gameplay<game::GameplayStarted>();
  // Three seconds are spent so that reset() has a running, partly used clock to stop and refill to
  // 90.
  s.ground.wait(3000);
  s.panel->reset();
  EXPECT_EQ(s.parts().levelTitle->text(), "Level 1");
  EXPECT_EQ(s.parts().goalValue->text(), "Lines 0 / 1");
  EXPECT_EQ(s.panel->secondsLeft(), 90);
  EXPECT_EQ(s.panel->score(), 0);
  EXPECT_FALSE(s.panel->isCountdownRunning());
}

TEST(GamePanelPanes, ALevelStartSetsItsSecondsOnceWithoutStrayWarnings) {
  // Level 1 lasts 15: its reset warns and turns red; level 2's 100 must show white and silent.
  Screen s("15,100");
  // The set-up's reset to 15 seconds has already warned; only sounds of the level start may count
  // below.
  s.ground.sound->calls.clear();
  s.gameplay<game::StartNextLevel>(level(2, 2));
  EXPECT_EQ(s.sounds("timer15sec"), 0);
  EXPECT_EQ(s.sounds("timer30sec"), 0);
  EXPECT_TRUE(s.parts().secondsWhite->visible());
  EXPECT_FALSE(s.parts().secondsRed->visible());
  EXPECT_EQ(s.parts().secondsWhite->text(), "100");
}

TEST(GamePanelPanes, ATouchEndingLeftOfTheBoardDropsTheWord) {
  // The second texture set doubles the layout, so every length in the loop is multiplied by the
  // set.
  for (int set : {1, 2}) {
    SCOPED_TRACE(set);
    // Declared before the Screen, so the set is already chosen when the Screen is built and is
    // kept until it has been destroyed.
    zandle::test::ScopedTextureSet keep(set);
    Screen s("90", set == 1 ? 682 : 1080, set == 1 ? 1024 : 1920);
    // In the board view's place: its picture reaches 3 units left of the board root.
    auto board = std::make_shared<display::Quad>(656.0 * set, 656.0 * set, 0x224466);
    board->setX(-3.0 * set);
    board->setY(-3.0 * set);
    s.panel->getBoardRoot()->addChild(board);
    // The border lies at x = 17 * set, and the two points stand one unit to either side: 18 and 16
    // for set 1, 35 and 33 for set 2. Only the left one drops the word.
    const auto inside = s.panel->localToGlobal(display::Point{17.0 * set + 1, 500.0 * set});
    const auto outside = s.panel->localToGlobal(display::Point{17.0 * set - 1, 500.0 * set});
    for (const auto& [point, drops] : {std::pair{inside, false}, std::pair{outside, true}}) {
      s.log.clear();
      s.ground.scene->handleTouch(display::TouchPhase::Began, point.x, point.y);
      s.ground.scene->handleTouch(display::TouchPhase::Ended, point.x, point.y);
      // The touch takes effect on a later turn of the scene, so one frame passes before the log is
      // read.
      s.ground.wait(16);
      EXPECT_EQ(s.log.count("gameplay.forceSelectionToRemove"), drops ? 1 : 0) << point.x;
    }
  }
}

TEST(GamePanelPanes, ThePauseButtonClicksAndAsksForTheMenu) {
  Screen s;
  const auto& button = s.parts().menuButton;
  const auto bounds = button->getBounds(button.get());
  // The middle is worked out in the button's own space and converted to the stage, so the touch
  // hits it wherever the layout puts the button.
  const auto centre = button->localToGlobal(display::Point{bounds.width / 2, bounds.height / 2});
  s.ground.scene->handleTouch(display::TouchPhase::Began, centre.x, centre.y);
  s.ground.scene->handleTouch(display::TouchPhase::Ended, centre.x, centre.y);
  s.ground.wait(16);
  EXPECT_EQ(s.log.count("gui.inGameMenuPanel.show"), 1);
  EXPECT_EQ(s.sounds("buttonClick"), 1);
}

// ---- bomb -----------------------------------------------------------------------------------------

TEST(GamePanelBomb, ADisabledButtonDoesNothing) {
  Screen s;
  // No bomb has been given, so the button is disabled; the three handlers are called directly and
  // each must ignore the call by itself.
  auto& button = *s.parts().bombButton;
  s.panel->onStartPowerupDrag(button);
  s.panel->onPowerupMove(100, 300, button);
  s.panel->onEndPowerupDrag(button);
  EXPECT_TRUE(s.log.types().empty());
  EXPECT_TRUE(s.ground.sound->calls.empty());
  EXPECT_TRUE(button.visible());
}

TEST(GamePanelBomb, ADragSendsItsEventsInOrderAndABombAppliedLowersTheCount) {
  Screen s;
  // Two bombs, so that one can be used up and the button still has one left to lose.
  s.giveBombs(2);
  s.log.clear();
  auto& button = *s.parts().bombButton;
  EXPECT_TRUE(button.enabled());
  s.panel->onStartPowerupDrag(button);
  EXPECT_FALSE(button.visible());
  EXPECT_TRUE(s.parts().draggedBomb->visible());
  EXPECT_FALSE(s.parts().highlightClip->visible());
  s.panel->onPowerupMove(117, 390, button);
  s.panel->onPowerupMove(120, 400, button);
  s.panel->onEndPowerupDrag(button);
  // The started event must come before the removal of the selected word, and each move sends its
  // own event. The finish comes last and, like the start, carries the kind of the bomb.
  EXPECT_EQ(s.log.types(),
            (std::vector<std::string>{"gui.gamePanel.tilePowerupDragStarted", "gameplay.forceSelectionToRemove",
                                      "gui.gamePanel.tilePowerupDragMove", "gui.gamePanel.tilePowerupDragMove",
                                      "gui.gamePanel.tilePowerupDragFinished"}));
  const auto& entries = s.log.entries();
  EXPECT_EQ(std::any_cast<game::PowerupKind>(entries[0].data), game::PowerupKind(typeid(game::IBombTilePowerup)));
  EXPECT_EQ(std::any_cast<game::PowerupKind>(entries[4].data), game::PowerupKind(typeid(game::IBombTilePowerup)));
  EXPECT_TRUE(button.visible());
  EXPECT_FALSE(s.parts().draggedBomb->visible());
  EXPECT_TRUE(s.parts().readyClip->visible());
  // A drop off the board uses nothing; a bomb used lowers the count.
  EXPECT_EQ(button.count(), 2);
  // Only this event takes a bomb off the count, from 2 to 1; the drag that ended above left it at
  // 2.
  s.gameplay<game::PowerupApplied>(std::make_shared<game::BombTilePowerup>(1, 1, 1));
  EXPECT_EQ(button.count(), 1);
  // The ready clip, then the gleam (no drag running).
  s.ground.wait(1000);
  EXPECT_FALSE(s.parts().readyClip->visible());
  // A removal takes the last bomb away too, and at 0 the button is disabled.
  s.gameplay<game::PowerupRemovedFromInventory>(typeid(game::IBombTilePowerup));
  EXPECT_EQ(button.count(), 0);
  EXPECT_FALSE(button.enabled());
}

TEST(GamePanelBomb, TheGleamNeverFollowsTheReadyClipDuringADrag) {
  Screen s;
  s.giveBombs(1);
  auto& button = *s.parts().bombButton;
  s.gameplay<game::PowerupChargingProgress>(0.5);
  s.panel->onStartPowerupDrag(button);
  // Twenty looks, 50 ms apart, cover one second. Looking between the steps catches a gleam that a
  // single look at the end would miss.
  for (int i = 0; i < 20; ++i) {
    s.ground.wait(50);
    EXPECT_FALSE(s.parts().highlightClip->visible());
  }
  s.panel->onEndPowerupDrag(button);
  // The gleam is visible for only part of the second, so one sighting in any step is enough.
  bool gleamed = false;
  for (int i = 0; i < 20; ++i) {
    s.ground.wait(50);
    gleamed = gleamed || s.parts().highlightClip->visible();
  }
  EXPECT_TRUE(gleamed);
}

TEST(GamePanelBomb, AFingerOnTheBoardRootsOriginGivesTheOrigin) {
  struct Case {
    int set, width, height;
  };
  // Two screen shapes for the first set and one for the second, so the conversion is tested with
  // different positions of the board root.
  for (const auto& c : {Case{1, 682, 1024}, Case{2, 1080, 1920}, Case{1, 768, 1024}}) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    zandle::test::ScopedTextureSet keep(c.set);
    Screen s("90", c.width, c.height);
    s.giveBombs(1);
    s.log.clear();
    auto& button = *s.parts().bombButton;
    const auto origin = s.panel->getBoardRoot()->localToGlobal(display::Point{0, 0});
    s.panel->onStartPowerupDrag(button);
    // The handler takes whole pixels, so the origin is rounded; the tolerance of one unit per set
    // below absorbs that.
    s.panel->onPowerupMove(static_cast<int>(std::lround(origin.x)), static_cast<int>(std::lround(origin.y)), button);
    // The start of the drag has already logged two events, the drag start and the removal of the
    // selection, so the move is the third entry.
    const auto& move = s.log.entries().at(2);
    ASSERT_EQ(move.type, "gui.gamePanel.tilePowerupDragMove");
    const auto point = std::any_cast<display::Point>(move.data);
    EXPECT_NEAR(point.x, 0, 1.0 * c.set);
    EXPECT_NEAR(point.y, 0, 1.0 * c.set);
    // The dragged bomb is centred on the finger.
    const auto bounds = s.parts().draggedBomb->getBounds(s.panel->getBoardRoot().get());
    // The left edge plus half the button's width is the centre of the dragged picture, and it
    // should lie at 0, under the finger.
    EXPECT_NEAR(bounds.x + s.parts().bombButton->getBounds(s.parts().bombButton.get()).width / 2, 0, 2.0 * c.set);
  }
}

TEST(GamePanelBomb, TheDragPointMarksTheTileUnderTheFingerOnTheRealBoard) {
  for (int set : {1, 2}) {
    SCOPED_TRACE(set);
    zandle::test::ScopedTextureSet keep(set);
    Screen s("90", set == 1 ? 682 : 1080, set == 1 ? 1024 : 1920);
    // The board view asks for its atlases by their packaged paths.
    for (const char* atlas : {"gameAtlas", "gameBacksAtlas"}) {
      // The atlas is already loaded under its short file name; the same atlas is registered again
      // under the path for the current set.
      s.ground.textures->addTextureAtlas(
          "assetsPlatformSpecific/textures/" + std::to_string(set) + "x/" + atlas + ".png",
          s.ground.textures->getTextureAtlas(std::string(atlas) + ".png"), 0);
    }
    const auto settings = settingsWith("90");
    const auto view = game::BoardView::create(game::BoardView::Services{
        s.ground.textures, s.ground.store, std::make_shared<core::poolmanager::DefaultPoolManagerImplementation>(),
        s.ground.bus, s.ground.sound, settings, std::make_shared<game::testing::FixedResolver>(set)});
    const auto board = game::Board::create(game::Board::Services{
        std::make_shared<game::testing::FixedBoardGenerator>(game::testing::BoardFixture::defaultRows()),
        std::make_shared<game::WordValidator>(std::string_view(game::testing::BoardFixture::WORDS)),
        std::make_shared<game::ScoreCalculator>(), std::make_shared<game::BaseTileMotionController>(s.ground.bus),
        "en-US", std::make_shared<game::TileViewFactory>(s.ground.textures, set), s.ground.store, s.ground.bus,
        settings, view});
    // The view is put under the panel's board root first, because the test converts points through
    // that root and needs tiles and finger in one space.
    view->attachToRoot(s.panel->getBoardRoot());
    board->init(1, true);
    s.ground.wait(2000);
    s.giveBombs(1);
    auto& button = *s.parts().bombButton;
    s.panel->onStartPowerupDrag(button);
    // A tile is 63 units wide per set, so the middle of column 3, row 7 in set 1 is 3 * 63 + 31.5
    // = 220.5 across and 7 * 63 + 31.5 = 472.5 down. The three cells are two opposite corners and
    // one inside.
    const int tile = 63 * set;
    struct Cell {
      int column, row;
    };
    for (const auto& cell : {Cell{0, 0}, Cell{3, 7}, Cell{9, 9}}) {
      s.log.clear();
      const auto finger = s.panel->getBoardRoot()->localToGlobal(
          display::Point{cell.column * tile + tile / 2.0, cell.row * tile + tile / 2.0});
      s.panel->onPowerupMove(static_cast<int>(std::lround(finger.x)), static_cast<int>(std::lround(finger.y)), button);
      // The log was cleared for this cell, so the move is its first entry.
      const auto point = std::any_cast<display::Point>(s.log.entries().at(0).data);
      // The point from the panel's event is handed to the board unchanged, which proves that both
      // use the same coordinates.
      board->markTileByPowerup(static_cast<int>(point.x), static_cast<int>(point.y),
                               game::PowerupKind(typeid(game::IBombTilePowerup)));
      EXPECT_EQ(board->getTileMarkedByPowerup(), board->getTile(cell.column, cell.row))
          << cell.column << "," << cell.row;
    }
    board->clearPowerupMark();
    s.panel->onEndPowerupDrag(button);
    board->destroy();
  }
}

// ---- charge bar -----------------------------------------------------------------------------------

TEST(GamePanelChargeBar, WrapsAndClampsItsValueAndRidesTheEdge) {
  Screen s;
  struct Case {
    double given, shown;
  };
  const auto& bar = *s.parts().chargeBar;
  // Above 1 only the fraction counts, so 1.25 shows 0.25, but whole numbers such as 1 and 2 show a
  // full bar, not an empty one. Negative values show 0.
  for (const auto& c : {Case{1.25, 0.25}, Case{1, 1}, Case{2, 1}, Case{-0.5, 0}, Case{0.5, 0.5}}) {
    SCOPED_TRACE(c.given);
    s.gameplay<game::PowerupChargingProgress>(c.given);
    s.ground.wait(200);
    EXPECT_DOUBLE_EQ(bar.value(), c.shown);
    // The cover hides the part not yet charged: at 0.25 it starts at 20 + 60 = 80 and keeps 0.75
    // of its width, so its right end stays at 260.
    EXPECT_NEAR(bar.cover()->x(), 20 + 240 * c.shown, 1e-6);
    EXPECT_NEAR(bar.cover()->scaleX(), 1 - c.shown, 1e-6);
    EXPECT_EQ(bar.particles()->visible(), c.shown > 0);
    // The particles overlap the cover's left edge by 3 units, and at zero charge they are hidden.
    EXPECT_NEAR(bar.particles()->x(), bar.cover()->x() - bar.particles()->width() + 3, 1e-6);
  }
  // Once all tiles are cleared, charging is ignored, so the 0.5 of the last case stays; a restart
  // empties the bar.
  s.gameplay<game::AllTilesCleared>();
  s.gameplay<game::PowerupChargingProgress>(0.9);
  s.ground.wait(200);
  EXPECT_DOUBLE_EQ(bar.value(), 0.5);
  s.gameplay<game::RestartGame>();
  EXPECT_DOUBLE_EQ(bar.value(), 0);
}

// ---- goal clip ------------------------------------------------------------------------------------

TEST(GamePanelGoal, TheClipHoldsTheCountdownThenShowsBarAndSign) {
  Screen s;
  s.gameplay<game::GameplayStarted>();
  s.gameplay<game::GoalAchieved>(nullptr);
  EXPECT_TRUE(s.parts().goalClip->visible());
  // The clip holds the clock without ending the game, so it is stopped but time is not over.
  EXPECT_FALSE(s.panel->isCountdownRunning());
  EXPECT_FALSE(s.panel->isTimeOver());
  // Two seconds cover the clip, the fading in of the bar and the arrival of the sign.
  s.ground.wait(2000);
  EXPECT_FALSE(s.parts().goalClip->visible());
  EXPECT_TRUE(s.parts().chargeBar->visible());
  EXPECT_NEAR(s.parts().chargeBar->alpha(), 1, 1e-6);
  EXPECT_TRUE(s.parts().goalSign->visible());
  EXPECT_NEAR(s.parts().goalSign->y(), 149, 1e-6);
  EXPECT_TRUE(s.panel->isCountdownRunning());
  // The sign is up: a later goal plays nothing and leaves the countdown alone.
  s.gameplay<game::GoalAchieved>(nullptr);
  EXPECT_FALSE(s.parts().goalClip->visible());
  EXPECT_TRUE(s.panel->isCountdownRunning());
}

TEST(GamePanelGoal, APopupOrAResetDuringTheClipKeepsTheCountdownStill) {
  {
    Screen s;
    s.gameplay<game::GameplayStarted>();
    s.gameplay<game::GoalAchieved>(nullptr);
    // The menu opens while the clip holds the clock. The end of the clip would normally start it
    // again, but must not do so while a popup covers the game.
    s.gui(GuiEvent::GUI_INGAMEMENUPANEL_SHOW);
    s.ground.wait(2000);
    EXPECT_TRUE(s.parts().goalSign->visible());
    EXPECT_FALSE(s.panel->isCountdownRunning());
  }
  {
    Screen s;
    s.gameplay<game::GameplayStarted>();
    s.gameplay<game::GoalAchieved>(nullptr);
    s.ground.wait(100);
    // The new level cuts the clip off after 100 ms. Nothing the clip would have done at its end
    // may reach the new level: no sign, no bar and no running clock.
    s.gameplay<game::StartNextLevel>(level(2, 2));
    s.ground.wait(2000);
    EXPECT_FALSE(s.parts().goalSign->visible());
    EXPECT_FALSE(s.parts().chargeBar->visible());
    EXPECT_FALSE(s.panel->isCountdownRunning());
  }
}

// ---- banner ---------------------------------------------------------------------------------------

TEST(GamePanelBanner, FadesInHoldsAndFadesOutAndTheFirstFadeOutHidesALaterOne) {
  Screen s;
  const auto achievement = std::make_shared<Achievement>();
  s.gameplay<game::AchievementCompleted>(achievement);
  EXPECT_TRUE(s.panel->isAchievementPanelShown());
  EXPECT_TRUE(s.panel->hasNewAchievements());
  EXPECT_EQ(s.parts().bannerTitle->text(), "Wordsmith");
  EXPECT_EQ(s.sounds("goalAchieved"), 1);
  s.ground.wait(1000);
  EXPECT_NEAR(s.parts().banner->alpha(), 1, 1e-6);
  s.ground.wait(500);
  // The second banner comes at 1.5 s, but the fade-out of the first, due 2 s after its start, is
  // not put off and hides it after only half a second.
  s.gameplay<game::AchievementCompleted>(achievement);
  s.ground.wait(500);
  EXPECT_FALSE(s.panel->isAchievementPanelShown());
  // The flag is cleared as soon as the fade-out begins; the alpha needs this further time to reach
  // 0.
  s.ground.wait(1000);
  EXPECT_NEAR(s.parts().banner->alpha(), 0, 1e-6);
  // The second's own fade-out, due at 3.5 s, finds the banner already hidden.
  s.ground.wait(1500);
  EXPECT_NEAR(s.parts().banner->alpha(), 0, 1e-6);
  EXPECT_FALSE(s.panel->isAchievementPanelShown());
  // A reset hides the banner at once but the pending call still clears the flag.
  s.gameplay<game::AchievementCompleted>(achievement);
  s.ground.wait(500);
  s.panel->reset();
  EXPECT_DOUBLE_EQ(s.parts().banner->alpha(), 0);
  EXPECT_FALSE(s.panel->hasNewAchievements());
  // 500 + 1600 ms passes the two-second mark at which the pending call is due.
  s.ground.wait(1600);
  EXPECT_FALSE(s.panel->isAchievementPanelShown());
}

// ---- covering, adverts, sound ---------------------------------------------------------------------

TEST(GamePanelCovering, BlursAlwaysAndReportsPausesOnlyWithAGameplayId) {
  for (bool withId : {false, true}) {
    SCOPED_TRACE(withId);
    Screen s;
    // Set after the Screen is built, so its set-up ran without an id; the Screen's destructor
    // removes it again.
    if (withId) setting::GameConstants::CURRENT_GAMEPLAY_ID = "g-1";
    s.gameplay<game::GameScoreChanged>(1200);
    // Leaves only the reports of the covering and uncovering below.
    s.ground.analytics->clear();
    s.gui(GuiEvent::GUI_GOALSPANEL_SHOW);
    EXPECT_TRUE(s.panel->filter());
    EXPECT_EQ(s.panel->filter()->blurX(), 2);
    EXPECT_DOUBLE_EQ(s.panel->filter()->resolution(), 0.1);
    s.gui(GuiEvent::GUI_GOALSPANEL_CLOSED);
    EXPECT_FALSE(s.panel->filter());
    if (withId) {
      // The level is sent as text. The score goes with the pause only; the resume has null in its
      // place.
      EXPECT_EQ(s.ground.analytics->calls(),
                (std::vector{
                    zandle::test::analyticCall("pauseGamePlay", {"g-1", "1", 1200, nullptr, nullptr}),
                    zandle::test::analyticCall("resumeGamePlay", {"g-1", "1", nullptr, nullptr, nullptr, nullptr})}));
    } else {
      EXPECT_TRUE(s.ground.analytics->calls().empty());
    }
  }
}

TEST(GamePanelCovering, AnAdvertPauseStopsOnlyARunningCountdownAndMutes) {
  // The resume must bring back the state before the advert, so a clock that stood still must not
  // be started by it.
  for (bool running : {true, false}) {
    SCOPED_TRACE(running);
    Screen s;
    zandle::test::LogCapture logs;
    if (running) s.gameplay<game::GameplayStarted>();
    s.gameplay<game::MidrollAdPause>();
    EXPECT_TRUE(s.panel->filter());
    EXPECT_FALSE(s.panel->isCountdownRunning());
    // Muting takes two steps in this order: sounds are paused, then the volume goes down. The
    // resume mirrors it, and the last figure goes from 0 back to 1.
    EXPECT_EQ(s.ground.sound->calls, (std::vector<std::string>{"pauseAll", "volume 0 0"}));
    // No gameplay id is set in this test, yet the pause is reported, unlike one caused by a popup.
    EXPECT_EQ(s.ground.analytics->callsOf("pauseGamePlay").size(), 1u);
    s.ground.sound->calls.clear();
    s.gameplay<game::MidrollAdResume>();
    EXPECT_FALSE(s.panel->filter());
    EXPECT_EQ(s.panel->isCountdownRunning(), running);
    EXPECT_EQ(s.ground.sound->calls, (std::vector<std::string>{"resumeAll", "volume 0 1"}));
    EXPECT_EQ(logs.count("Ad Pause event handled by GamePanel"), 1u);
    EXPECT_EQ(logs.count("Ad Resume event handled by GamePanel"), 1u);
  }
}

TEST(GamePanelCovering, ActivationEndsAnAdvertPauseAndAppliesTheStoredSetting) {
  for (bool muted : {false, true}) {
    SCOPED_TRACE(muted);
    Screen s;
    s.ground.store->values[StorageConstants::KEY_SETTINGS_IS_SOUND_MUTE] = muted;
    s.app("event.app.deactivateApp");
    EXPECT_EQ(s.ground.sound->calls, (std::vector<std::string>{"pauseAll", "volume 0 0"}));
    s.ground.sound->calls.clear();
    s.app("event.app.activateApp");
    // Coming back to the foreground does not simply turn the volume up: a muted setting in the
    // store keeps it at 0.
    EXPECT_EQ(s.ground.sound->calls.back(), muted ? "volume 0 0" : "volume 0 1");
    // An activation during an advert runs the advert's end.
    s.gameplay<game::GameplayStarted>();
    s.gameplay<game::MidrollAdPause>();
    // No resume event of the advert is sent; the activation alone ends its pause, starts the clock
    // that ran before and again follows the stored setting.
    s.app("event.app.activateApp");
    EXPECT_FALSE(s.panel->isInAdvertPause());
    EXPECT_TRUE(s.panel->isCountdownRunning());
    EXPECT_EQ(s.ground.sound->calls.back(), muted ? "volume 0 0" : "volume 0 1");
    // The screen never writes the setting.
    EXPECT_EQ(s.ground.store->values[StorageConstants::KEY_SETTINGS_IS_SOUND_MUTE], muted);
  }
}

// ---- saved state ----------------------------------------------------------------------------------

const std::vector<std::string> SAVED_KEYS = {
    StorageConstants::KEY_GAMEPANEL_SECONDS_LEFT,
    StorageConstants::KEY_GAMEPANEL_ARE_ALL_TILES_CLEARED,
    StorageConstants::KEY_GAMEPANEL_BOMB_CHARGE_INDICATOR_VISIBLE,
    StorageConstants::KEY_GAMEPANEL_COMPLETED_LINES,
    StorageConstants::KEY_GAMEPANEL_GOAL_COMPLETED_SIGN_VISIBLE,
    StorageConstants::KEY_GAMEPANEL_GOAL_COMPLETED_VISIBLE,
    StorageConstants::KEY_GAMEPANEL_GOAL_PANE_VISIBLE,
    StorageConstants::KEY_GAMEPANEL_LEVEL_NUMBER,
    StorageConstants::KEY_GAMEPANEL_LINES_TO_COMPLETE,
    StorageConstants::KEY_GAMEPANEL_SCORE,
    StorageConstants::KEY_GAMEPANEL_BOMB_CHARGE_INDICATOR_PROGRESS,
    StorageConstants::KEY_GAMEPANEL_BOMB_POWERUPS_COUNTER,
    StorageConstants::KEY_GAMEPANEL_HAS_NEW_ACHIEVEMENTS,
};

// A game at level 3 with 10 seconds left, saved; the keys are checked as they are written.
std::map<std::string, nlohmann::json> savedGame() {
  Screen s("90,100,110");
  // Level 3 lasts 110 seconds, so the 100 seconds waited below leave 10.
  s.gameplay<game::StartNextLevel>(level(3, 4));
  s.gameplay<game::GameScoreChanged>(2345);
  s.gameplay<game::EmptyRowCreated>(2);
  s.giveBombs(2);
  s.gameplay<game::PowerupChargingProgress>(0.5);
  s.gameplay<game::GameplayStarted>();
  s.ground.wait(100000);  // 10 seconds left
  s.gameplay<game::GameplayPaused>();
  // Cleared right before the save, so the comparison below covers its writes alone, including
  // their order.
  s.ground.store->writes.clear();
  s.gameplay<game::SaveUnfinishedSessionState>();
  EXPECT_EQ(s.ground.store->writes, SAVED_KEYS);
  EXPECT_EQ(s.ground.store->values[StorageConstants::KEY_GAMEPANEL_SECONDS_LEFT], 10);
  EXPECT_EQ(s.ground.store->values[StorageConstants::KEY_GAMEPANEL_SCORE], 2345);

  // Returned by value, so the stored values outlive this Screen and its store.
  return s.ground.store->values;
}

TEST(GamePanelSavedState, SavesThirteenKeysAndRestoresThemSilently) {
  auto values = savedGame();
  // The panel does not save these two flags, so the test supplies them: an unfinished session
  // exists and its level was not completed. Without the first, nothing would be loaded.
  values[StorageConstants::KEY_GAMEPLAYCONTROLLER_HAS_UNFINISHED_SESSION] = true;
  values[StorageConstants::KEY_GUIMANAGER_LEVEL_GAMEPLAY_COMPLETED] = false;
  Screen t("90,100,110");
  // Replaced after the set-up, so the panel first stands on a fresh level 1 and each restored
  // value is a visible change.
  t.ground.store->values = values;
  t.ground.store->writes.clear();
  t.gameplay<game::LoadUnfinishedSessionState>();
  EXPECT_EQ(t.panel->levelNumber(), 3);
  EXPECT_EQ(t.panel->linesToComplete(), 4);
  EXPECT_EQ(t.panel->completedLines(), 2);
  EXPECT_EQ(t.panel->score(), 2345);
  EXPECT_EQ(t.parts().score->text(), "2,345");
  EXPECT_EQ(t.parts().bombButton->count(), 2);
  EXPECT_DOUBLE_EQ(t.parts().chargeBar->value(), 0.5);
  EXPECT_EQ(t.parts().secondsRed->text(), "10");
  EXPECT_TRUE(t.parts().secondsRed->visible());
  EXPECT_EQ(t.parts().levelTitle->text(), "Level 3");
  EXPECT_EQ(t.parts().goalValue->text(), "Lines 2 / 4");
  // Ten seconds is within the warning range, yet a restored value shows red without a sound.
  EXPECT_EQ(t.sounds("timer15sec"), 0);
  // Every key was found, so no default had to be written back.
  EXPECT_TRUE(t.ground.store->writes.empty());
  // Ten ticks to the end.
  t.gameplay<game::GameplayStarted>();
  // The restored clock must hold exactly ten ticks, the last of which ends the game.
  t.ground.wait(10000);
  EXPECT_EQ(t.log.count("gameplay.timeOver"), 1);
}

TEST(GamePanelSavedState, ACompletedLevelRestoresOnlyFourKeys) {
  Screen s;
  auto& store = *s.ground.store;
  store.values[StorageConstants::KEY_GAMEPLAYCONTROLLER_HAS_UNFINISHED_SESSION] = true;
  // The level had been completed, so only its number, target, bombs and achievement flag are taken
  // over.
  store.values[StorageConstants::KEY_GUIMANAGER_LEVEL_GAMEPLAY_COMPLETED] = true;
  store.values[StorageConstants::KEY_GAMEPANEL_LEVEL_NUMBER] = 4;
  store.values[StorageConstants::KEY_GAMEPANEL_LINES_TO_COMPLETE] = 3;
  store.values[StorageConstants::KEY_GAMEPANEL_BOMB_POWERUPS_COUNTER] = 1;
  store.values[StorageConstants::KEY_GAMEPANEL_HAS_NEW_ACHIEVEMENTS] = true;
  // This score and the 5 seconds are bait: the panel must keep the 0 and 90 of its own reset.
  store.values[StorageConstants::KEY_GAMEPANEL_SCORE] = 777;
  store.values[StorageConstants::KEY_GAMEPANEL_SECONDS_LEFT] = 5;
  s.gameplay<game::LoadUnfinishedSessionState>();
  EXPECT_EQ(s.panel->levelNumber(), 4);
  EXPECT_EQ(s.panel->linesToComplete(), 3);
  EXPECT_EQ(s.parts().bombButton->count(), 1);
  EXPECT_TRUE(s.panel->hasNewAchievements());
  EXPECT_EQ(s.panel->score(), 0);
  EXPECT_EQ(s.panel->secondsLeft(), 90);
}

TEST(GamePanelSavedState, ALoadTheControllerDiscardedReadsNothing) {
  Screen d;
  // The flag is false, so the stored level 9 must be ignored, and no default may be written
  // either.
  d.ground.store->values = {{StorageConstants::KEY_GAMEPLAYCONTROLLER_HAS_UNFINISHED_SESSION, false},
                            {StorageConstants::KEY_GAMEPANEL_LEVEL_NUMBER, 9}};
  d.ground.store->writes.clear();
  d.gameplay<game::LoadUnfinishedSessionState>();
  EXPECT_EQ(d.panel->levelNumber(), 1);
  EXPECT_TRUE(d.ground.store->writes.empty());
}

TEST(GamePanelSavedState, MissingKeysTakeDefaultsAndAHostileStoreCannotStopTheClock) {
  {
    Screen s;
    s.ground.store->values = {{StorageConstants::KEY_GAMEPLAYCONTROLLER_HAS_UNFINISHED_SESSION, true}};
    s.ground.store->writes.clear();
    s.gameplay<game::LoadUnfinishedSessionState>();
    // A missing key takes the value the panel has now, and that value is written to the store. The
    // key checked last, for the visible goal clip, is the exception and stays absent.
    EXPECT_EQ(s.ground.store->values[StorageConstants::KEY_GAMEPANEL_LEVEL_NUMBER], 1);
    EXPECT_EQ(s.ground.store->values[StorageConstants::KEY_GAMEPANEL_SECONDS_LEFT], 90);
    EXPECT_EQ(s.ground.store->values[StorageConstants::KEY_GAMEPANEL_GOAL_PANE_VISIBLE], true);
    EXPECT_EQ(s.ground.store->values.count(StorageConstants::KEY_GAMEPANEL_GOAL_COMPLETED_VISIBLE), 0u);
    EXPECT_EQ(s.panel->secondsLeft(), 90);
  }
  struct Hostile {
    // Raw JSON values, so a row can hold a text, a boolean or null where a number belongs.
    nlohmann::json seconds, lines, toComplete, level, bombs, progress;
    int expectedSeconds;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // Seconds of 0 and -40 are raised to 1, which leaves one tick to end the game. Two billion comes
  // down to the level's 90, and a text gives 90 as well. The other fields mix values below and
  // above their range with wrong types.
  for (const auto& h :
       {Hostile{0, -5, 0, -2, -7, -3.0, 1}, Hostile{-40, 999, 99, 0, -1, 7.5, 1},
        Hostile{2000000000, 21, 11, 1, 3, nan, 90}, Hostile{"lots", "x", true, "2", nullptr, "y", 90}}) {
    SCOPED_TRACE(h.seconds.dump());
    Screen s;
    auto& v = s.ground.store->values;
    v[StorageConstants::KEY_GAMEPLAYCONTROLLER_HAS_UNFINISHED_SESSION] = true;
    v[StorageConstants::KEY_GAMEPANEL_SECONDS_LEFT] = h.seconds;
    v[StorageConstants::KEY_GAMEPANEL_COMPLETED_LINES] = h.lines;
    v[StorageConstants::KEY_GAMEPANEL_LINES_TO_COMPLETE] = h.toComplete;
    v[StorageConstants::KEY_GAMEPANEL_LEVEL_NUMBER] = h.level;
    v[StorageConstants::KEY_GAMEPANEL_BOMB_POWERUPS_COUNTER] = h.bombs;
    v[StorageConstants::KEY_GAMEPANEL_BOMB_CHARGE_INDICATOR_PROGRESS] = h.progress;
    s.gameplay<game::LoadUnfinishedSessionState>();
    EXPECT_EQ(s.panel->secondsLeft(), h.expectedSeconds);
    // From here the ranges count, not exact values: 999 finished lines must end at 20 or less, and
    // a target of 0 or 99 must land between 1 and 10.
    EXPECT_GE(s.panel->completedLines(), 0);
    EXPECT_LE(s.panel->completedLines(), 20);
    EXPECT_GE(s.panel->linesToComplete(), 1);
    EXPECT_LE(s.panel->linesToComplete(), 10);
    EXPECT_GE(s.panel->levelNumber(), 1);
    EXPECT_GE(s.parts().bombButton->count(), 0);
    EXPECT_GE(s.parts().chargeBar->value(), 0);
    EXPECT_LE(s.parts().chargeBar->value(), 1);
    s.gameplay<game::GameplayStarted>();
    // Exactly the accepted number of seconds passes, so a clock that was given more ticks than it
    // shows would fail here by not ending.
    s.ground.wait(1000.0 * h.expectedSeconds);
    EXPECT_EQ(s.log.count("gameplay.timeOver"), 1);
    EXPECT_EQ(s.panel->secondsLeft(), 0);
  }
}

}  // namespace
}  // namespace zandle::ui::panel
