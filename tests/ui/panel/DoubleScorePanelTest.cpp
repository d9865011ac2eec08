/*
 * Opens the double-score screen through a popup fixture and checks the score it shows, the sign
 * that flies in, and what it sends or leaves behind when it closes. A test opens the panel, calls
 * setLevelScore with the already doubled score, then moves time on: two seconds of flight, then
 * the ticks of the count-up. The fixture logs sounds, analytics and events; take() reads that log
 * and clear() empties it, so clear() comes just before the step whose entries are compared.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "display/Image.h"
#include "ui/panel/DoubleScorePanel.h"
#include "ui/panel/LevelEndPanel.h"
#include "ui/panel/PanelNames.h"
#include "ui/panel/PopupFixture.h"

namespace zandle::ui::panel {
namespace {

using Strings = std::vector<std::string>;

class DoubleScorePanelTest : public ::testing::Test {
 protected:
  std::shared_ptr<DoubleScorePanel> open() { return f.open<DoubleScorePanel>(PanelNames::PANEL_DOUBLESCORE); }
  std::string shown(const DoubleScorePanel& panel) const { return test::PopupFixture::textOf(panel.scoreField()); }
  // The score after each of the count-up's ticks.
  Strings countUp(const DoubleScorePanel& panel) {
    Strings seen;
    // One turn is one timer period, and the timer ticks once a turn, so each pass records exactly
    // one step of the count.
    for (int tick = 0; tick < DoubleScorePanel::COUNT_REPEATS; ++tick) {
      f.ground.runtime.turn(100);
      seen.push_back(shown(panel));
    }
    return seen;
  }
  int played(const std::string& sound) const {
    const auto names = f.ground.sound->played();
    return static_cast<int>(std::count(names.begin(), names.end(), sound));
  }

  test::PopupFixture f;
};

struct CountCase {
  int given;
  const char* first;
  // One text for each tick, so the list must be COUNT_REPEATS long, 11 here.
  Strings ticks;
};

TEST_F(DoubleScorePanelTest, ShowsTheScoreAsItWasFliesTheSignInAndCountsUpToTheDoubledScore) {
  // The count starts at half the given score: 2000 starts at 1,000 and rises by 1,000 / 10 = 100,
  // reaching 2,000 on the tenth tick. For 10 the start is 5, and 5 / 10 leaves no whole step, so 5
  // stands until the eleventh tick sets the exact total.
  const std::vector<CountCase> cases = {
      {2000,
       "1,000",
       {"1,100", "1,200", "1,300", "1,400", "1,500", "1,600", "1,700", "1,800", "1,900", "2,000", "2,000"}},
      {10, "5", {"5", "5", "5", "5", "5", "5", "5", "5", "5", "5", "10"}},
      {0, "0", {"0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.given);
    const auto panel = open();
    ASSERT_TRUE(panel);
    EXPECT_EQ(shown(*panel), "");
    const auto& sign = panel->sign();
    EXPECT_DOUBLE_EQ(sign->alpha(), 0);
    EXPECT_DOUBLE_EQ(sign->scaleX(), 1.5);
    EXPECT_DOUBLE_EQ(sign->x(), 427);
    EXPECT_DOUBLE_EQ(sign->y(), 325);
    // The sign must be the last child, since later children are drawn on top.
    EXPECT_EQ(panel->content()->getChildIndex(sign.get()),
              static_cast<std::ptrdiff_t>(panel->content()->numChildren() - 1));
    // Taken anew for each case, because the sound log still holds the plays of earlier cases.
    const int before = played("goalAchieved");
    panel->setLevelScore(c.given);
    EXPECT_EQ(played("goalAchieved"), before + 1);
    EXPECT_EQ(shown(*panel), c.first);
    f.ground.wait(1900);
    EXPECT_EQ(shown(*panel), c.first);
    f.ground.wait(100);
    EXPECT_DOUBLE_EQ(sign->x(), 457);
    EXPECT_DOUBLE_EQ(sign->y(), 355);
    EXPECT_DOUBLE_EQ(sign->alpha(), 1);
    EXPECT_DOUBLE_EQ(sign->scaleX(), 1);
    EXPECT_EQ(countUp(*panel), c.ticks);
    f.ground.wait(500);
    EXPECT_EQ(shown(*panel), std::to_string(c.given) == "2000" ? "2,000" : std::to_string(c.given));
    EXPECT_EQ(played("goalAchieved"), before + 1);
    f.ground.panels->closeByName(PanelNames::PANEL_DOUBLESCORE, true);
    f.ground.wait(450);
  }
  EXPECT_TRUE(f.ground.faults.empty()) << f.ground.faults.front();
}

TEST_F(DoubleScorePanelTest, OpensWithItsPageViewAlone) {
  open();
  EXPECT_EQ(f.take(), (Strings{"analytics pageView"}));
}

TEST_F(DoubleScorePanelTest, ContinueDuringTheSignsFlightEndsTheLevelOnce) {
  // The screen flow's answer: the level-end screen at once, over this one.
  core::eventbus::Subscriptions flow(f.ground.bus);
  const auto owner = std::make_shared<int>(0);
  flow.onScene(
      GuiEvent::GUI_DOUBLESCOREPANEL_CLOSED, owner, [this](int&) { f.open<LevelEndPanel>(PanelNames::PANEL_LEVELEND); },
      GuiEvent::TOPIC);
  const auto panel = open();
  panel->setLevelScore(2000);
  f.ground.wait(600);
  f.clear();
  test::PopupFixture::press(panel->continueButton());
  test::PopupFixture::press(panel->continueButton());
  EXPECT_EQ(f.take(), (Strings{"sound buttonClick", "gui.doubleScorePanel.closed", "analytics pageView",
                               "gui.levelEndPanel.show"}));
  EXPECT_EQ(f.ground.openCount(PanelNames::PANEL_LEVELEND), 1u);
  // The closed screen still counts as open while it goes; the 450 ms below cover that.
  EXPECT_EQ(f.ground.openCount(PanelNames::PANEL_DOUBLESCORE), 1u);
  f.ground.wait(450);
  EXPECT_EQ(f.ground.openCount(PanelNames::PANEL_DOUBLESCORE), 0u);
}

struct DisposeCase {
  const char* name;
  double closeAfterMs;
};

TEST_F(DoubleScorePanelTest, NothingOfADisposedScreenRunsAfterwards) {
  // The sign lands at 2000 ms, so 800 falls in its flight and 2350 falls 350 ms into the count-up.
  for (const auto& c : {DisposeCase{"during the flight", 800}, DisposeCase{"during the count-up", 2350}}) {
    SCOPED_TRACE(c.name);
    const auto panel = open();
    panel->setLevelScore(2000);
    // Held apart from the panel so that both can still be read after it is disposed.
    const auto field = panel->scoreField();
    const auto sign = panel->sign();
    f.ground.wait(c.closeAfterMs);
    f.ground.panels->closeByName(PanelNames::PANEL_DOUBLESCORE, true);
    f.ground.wait(450);
    ASSERT_TRUE(panel->isDisposed());
    const std::string last = field->text();
    const double signX = sign->x();
    f.clear();
    f.ground.wait(3000);
    EXPECT_EQ(field->text(), last);
    EXPECT_DOUBLE_EQ(sign->x(), signX);
    EXPECT_TRUE(f.take().empty());
  }
}

}  // namespace
}  // namespace zandle::ui::panel
