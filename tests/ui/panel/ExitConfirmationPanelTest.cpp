/*
 * Checks the quit confirmation: what its Yes and No buttons do, in what order, and that only the
 * first press counts. SetUp stores an unfinished session and opens the panel, so the log already
 * holds the opening's entries; a test that compares the entries of a press calls clear() first.
 * Yes wipes the session from the store, reports the end of the game and asks for a restart, while
 * No only announces the close.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "setting/GameConstants.h"
#include "setting/StorageConstants.h"
#include "support/RecordingAnalyticManager.h"
#include "ui/panel/ExitConfirmationPanel.h"
#include "ui/panel/PanelNames.h"
#include "ui/panel/PopupFixture.h"

namespace zandle::ui::panel {
namespace {

using Strings = std::vector<std::string>;
using setting::StorageConstants;
using zandle::test::analyticCall;

class ExitConfirmationPanelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setting::GameConstants::CURRENT_GAMEPLAY_ID = "gameplay-4";
    // Both values differ from the false and -1.0 that Yes writes, so the wipe shows.
    f.ground.store->values[StorageConstants::KEY_GAMEPLAYCONTROLLER_HAS_UNFINISHED_SESSION] = true;
    f.ground.store->values[StorageConstants::KEY_GAMEPLAYCONTROLLER_UNFINISHED_SESSION_TIMESTAMP] = 1234.0;
    exit = f.open<ExitConfirmationPanel>(PanelNames::PANEL_EXITCONFIRMATION);
    ASSERT_TRUE(exit);
  }
  test::PopupFixture f;
  std::shared_ptr<ExitConfirmationPanel> exit;
};

TEST_F(ExitConfirmationPanelTest, OpensPausedWithNothingSet) {
  EXPECT_EQ(f.take(), (Strings{"analytics pageView", "gameplay.paused"}));
  EXPECT_EQ(exit->score(), 0);
  EXPECT_EQ(exit->currentLevelNum(), 0);
  EXPECT_LT(exit->yesButton()->x(), exit->noButton()->x());
  EXPECT_TRUE(f.ground.faults.empty()) << f.ground.faults.front();
}

TEST_F(ExitConfirmationPanelTest, YesForgetsTheGameReportsItQuitAndRestarts) {
  exit->setScore(870);
  exit->setCurrentLevelNum(4);
  f.clear();
  test::PopupFixture::press(exit->yesButton());
  // The second Yes and the No after it must add nothing to the list below.
  test::PopupFixture::press(exit->yesButton());
  test::PopupFixture::press(exit->noButton());
  EXPECT_EQ(f.take(), (Strings{"sound buttonClick", "store gameplayController.hasUnfinishedSession=false",
                               "store gameplayController.unfinishedSessionTimestamp=-1.0", "analytics endGamePlay",
                               "gameplay.restartGame"}));
  // The level goes out as text, the score as a number.
  EXPECT_EQ(f.ground.analytics->callsOf("endGamePlay"),
            (std::vector{analyticCall("endGamePlay", {"gameplay-4", "4", 870, "Quit", nullptr, nullptr})}));
  // The screen flow closes it.
  f.ground.wait(450);
  // Yes does not close the panel itself, so it is still open after the 450 ms that are enough for
  // No.
  EXPECT_EQ(f.ground.openCount(PanelNames::PANEL_EXITCONFIRMATION), 1u);
}

TEST_F(ExitConfirmationPanelTest, YesWithNothingSetReportsZeroes) {
  test::PopupFixture::press(exit->yesButton());
  EXPECT_EQ(f.ground.analytics->callsOf("endGamePlay"),
            (std::vector{analyticCall("endGamePlay", {"gameplay-4", "0", 0, "Quit", nullptr, nullptr})}));
}

TEST_F(ExitConfirmationPanelTest, NoLeavesTheStoreAndClosesOnce) {
  exit->setScore(870);
  f.clear();
  // The count is compared with its value before the press, so earlier writes do not matter.
  const auto writes = f.ground.store->writes.size();
  test::PopupFixture::press(exit->noButton());
  test::PopupFixture::press(exit->noButton());
  test::PopupFixture::press(exit->yesButton());
  EXPECT_EQ(f.take(), (Strings{"sound buttonClick", "gui.exitConfirmationPanel.closed"}));
  EXPECT_EQ(f.ground.store->writes.size(), writes);
  f.ground.wait(450);
  EXPECT_EQ(f.ground.openCount(PanelNames::PANEL_EXITCONFIRMATION), 0u);
}

}  // namespace
}  // namespace zandle::ui::panel
