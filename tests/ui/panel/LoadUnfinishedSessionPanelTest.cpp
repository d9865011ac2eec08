/*
 * Checks the prompt that offers to resume a stored game: its texts, and the different order of
 * effects behind its two buttons. Yes sends the load event, then the closed event, and clicks
 * last; No clicks first and then closes. FlowAtClosed stands in for the screen flow by answering
 * the closed event on the bus, so its effects appear in the timeline between that event and the
 * click. After one answer both buttons must stay silent until the panel is gone.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ui/guimanager/SendGuiEvent.h"
#include "ui/panel/GoalsPanel.h"
#include "ui/panel/LoadUnfinishedSessionPanel.h"
#include "ui/panel/PanelNames.h"
#include "ui/panel/PopupFixture.h"

namespace zandle::ui::panel {
namespace {

using Strings = std::vector<std::string>;

// What the screen flow does at the prompt's closed event: opens the goals screen and closes the intro.
struct FlowAtClosed {
  // The handler captures this, so the object must stay where it was built for as long as it is
  // subscribed. It is also declared after the fixture it uses and is therefore destroyed before
  // it.
  explicit FlowAtClosed(test::PopupFixture& f) : fixture(&f), subscriptions(f.ground.bus) {
    subscriptions.onScene(
        GuiEvent::GUI_LOADUNFINISHEDSESSIONPANEL_CLOSED, alive,
        [this](bool&) {
          fixture->open<GoalsPanel>(PanelNames::PANEL_GOALS);
          sendGuiEvent(*fixture->ground.bus, GuiEvent::GUI_INTROPANEL_CLOSED);
        },
        GuiEvent::TOPIC);
  }
  test::PopupFixture* fixture;
  // Owner object for the subscription, whose value is not read. It is declared before
  // subscriptions and so outlives them on destruction.
  std::shared_ptr<bool> alive = std::make_shared<bool>(true);
  core::eventbus::Subscriptions subscriptions;
};

TEST(LoadUnfinishedSessionPanel, OpensPausedWithItsTexts) {
  test::PopupFixture f;
  const auto prompt = f.open<LoadUnfinishedSessionPanel>(PanelNames::PANEL_LOADUNFINISHEDSESSION);
  ASSERT_TRUE(prompt);
  EXPECT_EQ(f.take(), (Strings{"analytics pageView", "gameplay.paused"}));
  const auto title = std::dynamic_pointer_cast<core::ui::components::textfield::TovTextField>(
      prompt->content()->getChildByName("title"));
  EXPECT_EQ(test::PopupFixture::textOf(title), "Session resume");
  EXPECT_LT(prompt->yesButton()->x(), prompt->noButton()->x());
  EXPECT_TRUE(f.ground.faults.empty()) << f.ground.faults.front();
}

// The page view, the pause and the closing of the intro all come from FlowAtClosed while the
// closed event is being handled. The click comes after them, when the goals screen is already
// open.
TEST(LoadUnfinishedSessionPanel, YesLoadsBeforeTheClosedEventAndClicksOverTheGoalsScreen) {
  test::PopupFixture f;
  FlowAtClosed flow(f);
  const auto prompt = f.open<LoadUnfinishedSessionPanel>(PanelNames::PANEL_LOADUNFINISHEDSESSION);
  f.clear();
  test::PopupFixture::press(prompt->yesButton());
  EXPECT_EQ(f.take(), (Strings{"gameplay.loadUnfinishedSessionState", "gui.loadUnfinishedSession.closed",
                               "analytics pageView", "gameplay.paused", "gui.introPanel.closed", "sound buttonClick"}));
  EXPECT_EQ(f.ground.openCount(PanelNames::PANEL_GOALS), 1u);
  // Either button, again, also during the fade-out: nothing.
  test::PopupFixture::press(prompt->yesButton());
  test::PopupFixture::press(prompt->noButton());
  // At 200 the prompt is still fading out and its buttons can still be triggered. The remaining
  // 250 bring the total to 450, after which it must be gone.
  f.ground.wait(200);
  test::PopupFixture::press(prompt->noButton());
  EXPECT_TRUE(f.take().empty());
  f.ground.wait(250);
  EXPECT_EQ(f.ground.openCount(PanelNames::PANEL_LOADUNFINISHEDSESSION), 0u);
}

TEST(LoadUnfinishedSessionPanel, NoClicksFirstAndLeavesTheStoredGame) {
  test::PopupFixture f;
  const auto prompt = f.open<LoadUnfinishedSessionPanel>(PanelNames::PANEL_LOADUNFINISHEDSESSION);
  f.clear();
  test::PopupFixture::press(prompt->noButton());
  test::PopupFixture::press(prompt->yesButton());
  EXPECT_EQ(f.take(), (Strings{"sound buttonClick", "gui.loadUnfinishedSession.closed"}));
  // f.clear() empties only the timeline, not this list, so writes made while the prompt was
  // opening would show up here too.
  EXPECT_TRUE(f.ground.store->writes.empty());
  f.ground.wait(450);
  EXPECT_EQ(f.ground.openCount(PanelNames::PANEL_LOADUNFINISHEDSESSION), 0u);
}

}  // namespace
}  // namespace zandle::ui::panel
