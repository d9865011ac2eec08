/*
 * Checks the help panel's paging, layout, closing and clean-up. The tests press its buttons,
 * compare the current page and the button row, and let time run before judging the pictures,
 * because pages fade while the page number changes at once. One test builds its own screen for
 * each of two texture sets; the others use the popup fixture, whose log take() empties at each
 * call.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/assets/textureManager/ITextureManager.h"
#include "display/Button.h"
#include "display/Image.h"
#include "support/ScopedTextureSet.h"
#include "ui/panel/HelpPanel.h"
#include "ui/panel/PanelNames.h"
#include "ui/panel/PopupFixture.h"

namespace zandle::ui::panel {
namespace {

using Strings = std::vector<std::string>;

// Which page is fully shown and that every other page is hidden or transparent.
void expectOnlyPageShown(const HelpPanel& help, int number) {
  // Page numbers start at 1. A page that is not current may be hidden by its visible flag or by
  // zero alpha, since either keeps it off the screen.
  for (int n = 1; n <= HelpPanel::PAGES; ++n) {
    SCOPED_TRACE("page " + std::to_string(n));
    const auto page = help.page(n);
    // A fatal failure here returns from this helper only; the calling test goes on.
    ASSERT_TRUE(page);
    if (n == number) {
      EXPECT_TRUE(page->visible());
      EXPECT_DOUBLE_EQ(page->alpha(), 1);
    } else {
      EXPECT_TRUE(!page->visible() || page->alpha() == 0);
    }
  }
}

// The rows form one walk, not separate cases: each press starts from the page the row before it
// reached, so their order matters.
struct RowCase {
  const char* press;  // "next", "previous" or "" for the opening
  int page;
  double rowY;
  bool previousShown, nextShown;
};

TEST(HelpPanel, TheButtonRowFollowsThePagesThereAndBack) {
  // The row of buttons stands at y 20 on page 1 and at 914 on pages 2 to 5. The second "next" row
  // for page 5 finds the button hidden, so nothing is pressed and the state must stay as it was.
  const std::vector<RowCase> cases = {
      {"", 1, 20, false, true},         {"next", 2, 914, true, true},     {"next", 3, 914, true, true},
      {"next", 4, 914, true, true},     {"next", 5, 914, true, false},    {"next", 5, 914, true, false},
      {"previous", 4, 914, true, true}, {"previous", 3, 914, true, true}, {"previous", 2, 914, true, true},
      {"previous", 1, 20, false, true},
  };
  test::PopupFixture f;
  const auto help = f.open<HelpPanel>(PanelNames::PANEL_HELP);
  ASSERT_TRUE(help);
  EXPECT_FALSE(help->fading());
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.press) + " to page " + std::to_string(c.page));
    // A hidden button cannot be tapped; pressing it stands for the tap the player cannot make.
    if (std::string(c.press) == "next" && help->nextButton()->visible()) test::PopupFixture::press(help->nextButton());
    if (std::string(c.press) == "previous") test::PopupFixture::press(help->previousButton());
    // Page number and buttons are checked right after the press, before any time passes; the
    // pictures are compared only after the wait, when the fade is over.
    EXPECT_EQ(help->currentPage(), c.page);
    for (const auto& button : {help->previousButton(), help->closeButton(), help->nextButton()}) {
      EXPECT_DOUBLE_EQ(button->y(), c.rowY);
    }
    EXPECT_DOUBLE_EQ(help->closeButton()->x(), 296);
    // The three buttons touch: the previous button ends where the close button starts, at 296, and
    // the next button starts where the close button ends.
    EXPECT_DOUBLE_EQ(help->previousButton()->x(), 296 - help->previousButton()->width());
    EXPECT_DOUBLE_EQ(help->nextButton()->x(), 296 + help->closeButton()->width());
    EXPECT_EQ(help->previousButton()->visible(), c.previousShown);
    EXPECT_TRUE(help->closeButton()->visible());
    EXPECT_EQ(help->nextButton()->visible(), c.nextShown);
    f.ground.wait(1000);
    expectOnlyPageShown(*help, c.page);
  }
  EXPECT_TRUE(f.ground.faults.empty()) << f.ground.faults.front();
}

TEST(HelpPanel, EveryPictureStandsAtItsPlaceFromTheHelpAtlasesAtBothTextureSets) {
  for (const int set : {1, 2}) {
    SCOPED_TRACE("texture set " + std::to_string(set));
    // Declared before the ground, so it is destroyed after it and lasts as long as the panel and
    // its textures are in use.
    zandle::test::ScopedTextureSet keep(set);
    // The screen grows with the set: 682 by 1024 for set 1, 1364 by 2048 for set 2. Positions
    // expected below are design values times the set.
    test::ScreenGround ground(682 * set, 1024 * set);
    ground.panels->registerPanel(PanelNames::PANEL_HELP, core::panels::PanelClass::of<HelpPanel>());
    const auto help = std::dynamic_pointer_cast<HelpPanel>(ground.panels->open(PanelNames::PANEL_HELP));
    ASSERT_TRUE(help);
    ASSERT_EQ(help->texturesSetIndex(), set);
    // The background covers the design screen and takes the touches meant for what lies beneath.
    ASSERT_TRUE(help->background());
    EXPECT_EQ(help->getChildIndex(help->background().get()), 0);
    EXPECT_DOUBLE_EQ(help->background()->width(), 682.0 * set);
    EXPECT_DOUBLE_EQ(help->background()->height(), 1024.0 * set);
    EXPECT_TRUE(help->background()->touchable());
    // At this point near the left edge no page picture may lie over the background, so the touch
    // must land on it.
    EXPECT_EQ(help->hitTest({5.0 * set, 500.0 * set}).get(), help->background().get());

    const auto& pages = HelpPanel::pagePictures();
    for (int n = 1; n <= HelpPanel::PAGES; ++n) {
      const auto page = help->page(n);
      ASSERT_TRUE(page);
      // The picture table counts from 0 while pages count from 1.
      const auto& pictures = pages[static_cast<std::size_t>(n - 1)];
      // Fatal, because the loop below reads one child for each table entry by index.
      ASSERT_EQ(page->numChildren(), pictures.size());
      for (std::size_t i = 0; i < pictures.size(); ++i) {
        SCOPED_TRACE("page " + std::to_string(n) + " " + pictures[i].texture);
        const auto image = std::dynamic_pointer_cast<display::Image>(page->getChildAt(i));
        ASSERT_TRUE(image);
        const auto texture = ground.textures->getTextureInAtlas(pictures[i].texture);
        ASSERT_TRUE(texture);
        EXPECT_EQ(image->texture(), texture);
        // A negative x in the table means centred. At set 2 an image 400 wide would stand at (1364
        // - 400) / 2 = 482, while an x of 100 would become 200. The y value is always scaled.
        const double x = pictures[i].x < 0 ? (682.0 * set - image->width()) / 2 : pictures[i].x * set;
        EXPECT_DOUBLE_EQ(image->x(), x);
        EXPECT_DOUBLE_EQ(image->y(), pictures[i].y * set);
      }
    }
    // The shared pictures are second images of one sub-texture.
    EXPECT_NE(help->page(1)->getChildAt(2), help->page(2)->getChildAt(0));
    EXPECT_EQ(help->page(3)->getChildAt(1)->name(), "HelpPage3_Time");
    EXPECT_EQ(help->page(4)->getChildAt(1)->name(), "HelpPage3_Time");
    expectOnlyPageShown(*help, 1);
    EXPECT_TRUE(ground.faults.empty()) << ground.faults.front();
  }
}

// Turns follow each other 100 apart, and the pages must still settle on the last target: next,
// next, previous goes 1, 2, 3, 2 and has to leave page 2 alone on show.
TEST(HelpPanel, QuickTurnsEndOnThePageTheButtonsShow) {
  struct Case {
    const char* name;
    Strings presses;
    int page;
  };
  const std::vector<Case> cases = {
      {"next-next", {"next", "next"}, 3},
      {"next-previous", {"next", "previous"}, 1},
      {"next-next-previous", {"next", "next", "previous"}, 2},
      {"next-previous-next", {"next", "previous", "next"}, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    test::PopupFixture f;
    const auto help = f.open<HelpPanel>(PanelNames::PANEL_HELP);
    // Gives the opening time to finish, so only the page turns overlap.
    f.ground.wait(450);
    for (const auto& press : c.presses) {
      test::PopupFixture::press(press == "next" ? help->nextButton() : help->previousButton());
      f.ground.wait(100);
    }
    EXPECT_EQ(help->currentPage(), c.page);
    f.ground.wait(1000);
    expectOnlyPageShown(*help, c.page);
  }
}

TEST(HelpPanel, CloseAnswersOnceWithItsClick) {
  test::PopupFixture f;
  const auto help = f.open<HelpPanel>(PanelNames::PANEL_HELP);
  EXPECT_EQ(f.take(), Strings{"analytics pageView"});
  test::PopupFixture::press(help->nextButton());
  EXPECT_EQ(f.take(), Strings{"sound buttonClick"});
  test::PopupFixture::press(help->closeButton());
  // The second press on the close button must add neither a click nor a second closed event.
  test::PopupFixture::press(help->closeButton());
  EXPECT_EQ(f.take(), (Strings{"sound buttonClick", "gui.helpPanel.closed"}));
}

TEST(HelpPanel, ClosedDuringAFadeLeavesNoTweenOfItsPages) {
  test::PopupFixture f;
  const auto help = f.open<HelpPanel>(PanelNames::PANEL_HELP);
  f.ground.wait(450);
  test::PopupFixture::press(help->nextButton());
  const auto& tweener = f.ground.scene->tweener();
  // Proves that a fade is running before the close; without it the checks at the end would pass
  // even if nothing had been cancelled.
  ASSERT_TRUE(tweener.isTweening(help->page(2).get()));
  f.ground.panels->closeByName(PanelNames::PANEL_HELP, true);
  f.ground.wait(450);
  ASSERT_TRUE(help->isDisposed());
  // The test's own pointer keeps the disposed panel alive, so its pages can still be looked up in
  // the tweener.
  for (int n = 1; n <= HelpPanel::PAGES; ++n) EXPECT_FALSE(tweener.isTweening(help->page(n).get()));
  f.ground.wait(1000);
}

}  // namespace
}  // namespace zandle::ui::panel
