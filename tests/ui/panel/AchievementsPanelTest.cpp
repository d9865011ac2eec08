/*
 * Checks the achievements screen: how its rows are spread over the pages, which rows a list marks
 * as completed, how paging moves the buttons, dots and pages, and what closing and disposal leave
 * behind. The screen is opened through a fresh PopupFixture in each test or case, so stored
 * values, events and faults never carry over. After a turn, the current page and the buttons are
 * checked at once, while the pages themselves are judged only after the fixture's clock has moved
 * on, because they fade.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "display/Button.h"
#include "game/GameTexts.h"
#include "game/gameplay/achievment/Achievement.h"
#include "game/gameplay/achievment/AchievementManager.h"
#include "ui/panel/AchievementsPanel.h"
#include "ui/panel/PanelNames.h"
#include "ui/panel/PopupFixture.h"

namespace zandle::ui::panel {
namespace {

using Strings = std::vector<std::string>;
using List = std::vector<std::shared_ptr<game::IAchievement>>;

std::shared_ptr<game::IAchievement> achievement(int id, bool completed) {
  return std::make_shared<game::Achievement>(id, "title", "description", completed);
}

// Asks the panel for each id from 1 to 25 and collects those whose row reports itself completed.
// An id without a row is skipped, not failed, so a missing row shows up only as an id absent from
// the set.
std::set<int> completedRows(const AchievementsPanel& panel) {
  std::set<int> ids;
  for (int id = 1; id <= 25; ++id) {
    const auto row = panel.row(id);
    if (row && row->completed()) ids.insert(id);
  }
  return ids;
}

// Call this only when no turn is running, since a page still fading would count as shown. The
// ASSERT inside leaves this helper, not the calling test.
void expectOnlyPageShown(const AchievementsPanel& panel, int number) {
  for (int n = 1; n <= AchievementsPanel::PAGES; ++n) {
    SCOPED_TRACE("page " + std::to_string(n));
    const auto page = panel.page(n);
    ASSERT_TRUE(page);
    if (n == number) {
      EXPECT_TRUE(page->visible());
      EXPECT_DOUBLE_EQ(page->alpha(), 1);
    } else {
      // A page may be hidden in either way: taken out of view or faded down to alpha 0.
      EXPECT_TRUE(!page->visible() || page->alpha() == 0);
    }
    EXPECT_EQ(panel.indicator(n)->selected(), n == number);
  }
}

TEST(AchievementsPanel, FivePagesOfFiveRowsInIdOrderWithTheirTexts) {
  test::PopupFixture f;
  const auto panel = f.open<AchievementsPanel>(PanelNames::PANEL_ACHIEVEMENTS);
  ASSERT_TRUE(panel);
  EXPECT_EQ(test::PopupFixture::textOf(panel->title()), "Achievements");
  for (int n = 1; n <= AchievementsPanel::PAGES; ++n) {
    const auto page = panel->page(n);
    ASSERT_TRUE(page);
    ASSERT_EQ(page->numChildren(), 5u);
    // Starts below zero so that a first row at y 0 still passes the strict comparison.
    double lastY = -1;
    for (std::size_t i = 0; i < 5; ++i) {
      // Ids run on across the pages, five to a page: on page 3 the row at i = 1 is (3 - 1) * 5 + 1
      // + 1 = 12.
      const int id = (n - 1) * 5 + static_cast<int>(i) + 1;
      SCOPED_TRACE("id " + std::to_string(id));
      const auto row = panel->row(id);
      ASSERT_TRUE(row);
      EXPECT_EQ(page->getChildAt(i), row);
      EXPECT_EQ(row->index(), id);
      EXPECT_GT(row->y(), lastY);
      lastY = row->y();
    }
    // The dots stand under the rows, left to right.
    EXPECT_GT(panel->indicator(n)->y(), panel->row(n * 5)->y() + panel->row(n * 5)->height());
    // The first dot has no left neighbour to compare with.
    if (n > 1) {
      EXPECT_GT(panel->indicator(n)->x(), panel->indicator(n - 1)->x());
    }
  }
  EXPECT_EQ(panel->page(1)->getChildAt(4), panel->row(5));
  EXPECT_EQ(panel->page(5)->getChildAt(0), panel->row(21));
  EXPECT_EQ(test::PopupFixture::textOf(panel->row(7)->title()), "Pizza Time!");
  // The dots are centred under the popup.
  const double left = panel->indicator(1)->x();
  const double right = panel->indicator(5)->x() + panel->indicator(5)->width();
  // Equal margins mean left = width - right, so the two edges add up to the content's width. The
  // tolerance of 1 leaves room for rounding.
  EXPECT_NEAR(left + right, panel->content()->width(), 1);
  // Close in the middle, previous directly left of it, next directly right.
  EXPECT_NEAR(2 * panel->closeButton()->x() + panel->closeButton()->width(), panel->content()->width(), 1);
  // Exact equality: the buttons touch, with neither a gap nor an overlap.
  EXPECT_DOUBLE_EQ(panel->previousButton()->x() + panel->previousButton()->width(), panel->closeButton()->x());
  EXPECT_DOUBLE_EQ(panel->closeButton()->x() + panel->closeButton()->width(), panel->nextButton()->x());
  // The message is evaluated only when the check fails, so front() is never called on an empty
  // list.
  EXPECT_TRUE(f.ground.faults.empty()) << f.ground.faults.front();
}

TEST(AchievementsPanel, TheListMarksExactlyTheCompletedIdsAndSkipsIdsWithoutRows) {
  test::PopupFixture f;
  const auto panel = f.open<AchievementsPanel>(PanelNames::PANEL_ACHIEVEMENTS);
  // Id 2 is listed but not completed, and the null entry must be passed over without raising a
  // fault.
  panel->setAchivementsList(
      List{achievement(1, true), achievement(2, false), achievement(13, true), achievement(25, true), nullptr});
  EXPECT_EQ(completedRows(*panel), (std::set<int>{1, 13, 25}));
  EXPECT_TRUE(f.ground.faults.empty()) << f.ground.faults.front();

  // 0 and 26 lie just outside the rows 1 to 25. Each raises one fault, and the marks from the
  // first list stay, so a new list does not clear the rows it leaves out.
  panel->setAchivementsList(List{achievement(0, true), achievement(26, true)});
  EXPECT_EQ(completedRows(*panel), (std::set<int>{1, 13, 25}));
  EXPECT_EQ(f.ground.faults.size(), 2u);
}

TEST(AchievementsPanel, AnAchievementEarnedInAnEarlierRunShowsCompleted) {
  test::PopupFixture f;
  // The store is filled before the manager is created and initialised, so the completed state can
  // come only from stored values, as nothing is earned in this test.
  f.ground.store->values["achievement_4"] = true;
  f.ground.store->values["achievement_22"] = true;
  const auto manager = game::AchievementManager::create(
      f.ground.bus, f.ground.store,
      std::make_shared<game::GameTexts>(f.ground.context.getRealization<core::localization::ILocalizationManager>()));
  manager->init();
  const auto panel = f.open<AchievementsPanel>(PanelNames::PANEL_ACHIEVEMENTS);
  panel->setAchivementsList(manager->getAchievements());
  EXPECT_EQ(completedRows(*panel), (std::set<int>{4, 22}));
  manager->dispose();
}

TEST(AchievementsPanel, TheButtonsAndDotsFollowThePages) {
  test::PopupFixture f;
  const auto panel = f.open<AchievementsPanel>(PanelNames::PANEL_ACHIEVEMENTS);
  const auto expectButtons = [&](bool previous, bool next) {
    EXPECT_EQ(panel->previousButton()->visible(), previous);
    EXPECT_TRUE(panel->closeButton()->visible());
    EXPECT_EQ(panel->nextButton()->visible(), next);
  };
  expectButtons(false, true);
  expectOnlyPageShown(*panel, 1);
  // Page and buttons must be right straight after the press, and the wait then lets the fade
  // finish before the pages are compared. At n = 5 the next button has to disappear.
  for (int n = 2; n <= 5; ++n) {
    test::PopupFixture::press(panel->nextButton());
    EXPECT_EQ(panel->currentPage(), n);
    expectButtons(true, n < 5);
    f.ground.wait(1000);
    expectOnlyPageShown(*panel, n);
  }
  // Carries on from page 5, where the loop above stopped, so the first press leads to page 4.
  // Previous disappears only on reaching page 1.
  for (int n = 4; n >= 1; --n) {
    test::PopupFixture::press(panel->previousButton());
    expectButtons(n > 1, true);
    f.ground.wait(1000);
    expectOnlyPageShown(*panel, n);
  }
}

TEST(AchievementsPanel, QuickTurnsEndOnThePageTheDotsShow) {
  struct Case {
    const char* name;
    Strings presses;
    int page;
  };
  // The page is the one reached by counting every press from page 1 and stopping at the edge. The
  // last case goes 1, 2, 1, 2, 3; a previous at page 1 changes nothing.
  const std::vector<Case> cases = {
      {"next-next", {"next", "next"}, 3},
      {"next-previous", {"next", "previous"}, 1},
      {"next-next-previous", {"next", "next", "previous"}, 2},
      {"previous at page 1", {"previous"}, 1},
      {"next-previous-next-next", {"next", "previous", "next", "next"}, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    test::PopupFixture f;
    const auto panel = f.open<AchievementsPanel>(PanelNames::PANEL_ACHIEVEMENTS);
    // Lets the opening fade end first, so that only page turns are in play from here on.
    f.ground.wait(450);
    for (const auto& press : c.presses) {
      test::PopupFixture::press(press == "next" ? panel->nextButton() : panel->previousButton());
      // Much shorter than the 1000 allowed below for a turn to settle, so presses come in quick
      // succession.
      f.ground.wait(100);
    }
    // The dot shows the page at once.
    EXPECT_EQ(panel->currentPage(), c.page);
    EXPECT_TRUE(panel->indicator(c.page)->selected());
    f.ground.wait(1000);
    expectOnlyPageShown(*panel, c.page);
  }
}

TEST(AchievementsPanel, CloseAnswersOnceWithItsClick) {
  test::PopupFixture f;
  const auto panel = f.open<AchievementsPanel>(PanelNames::PANEL_ACHIEVEMENTS);
  // Taking the events here also empties the log, so the next take holds only what the two presses
  // caused.
  EXPECT_EQ(f.take(), Strings{"analytics pageView"});
  test::PopupFixture::press(panel->closeButton());
  // The second press must add neither a click nor another closed event.
  test::PopupFixture::press(panel->closeButton());
  EXPECT_EQ(f.take(), (Strings{"sound buttonClick", "gui.achievementsPanel.closed"}));
}

TEST(AchievementsPanel, DisposedDuringAFadeLetsGoOfItsRowsAndTweens) {
  test::PopupFixture f;
  const auto panel = f.open<AchievementsPanel>(PanelNames::PANEL_ACHIEVEMENTS);
  f.ground.wait(450);
  test::PopupFixture::press(panel->nextButton());
  // Weak pointers, because the test itself keeps the panel alive: page and row can expire only if
  // the disposed panel has let go of them. Row 6 is the first on page 2.
  const std::weak_ptr<display::Sprite> page = panel->page(2);
  const std::weak_ptr<game::AchievementView> row = panel->row(6);
  // Proves that the fade is really running, otherwise the test would say nothing about disposal in
  // the middle of one. The locked pointer is gone again after this statement.
  ASSERT_TRUE(f.ground.scene->tweener().isTweening(page.lock().get()));
  f.ground.panels->closeByName(PanelNames::PANEL_ACHIEVEMENTS, true);
  f.ground.wait(450);
  ASSERT_TRUE(panel->isDisposed());
  // The rows hold services; the screen itself may stay in the display tree a while longer.
  EXPECT_TRUE(row.expired());
  EXPECT_TRUE(page.expired());
  // Runs the clock on past the length of a turn, so a tween left behind would still get its chance
  // to touch the released page.
  f.ground.wait(1000);
}

}  // namespace
}  // namespace zandle::ui::panel
