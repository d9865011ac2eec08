/*
 * Drives the intro popup through PopupFixture and checks which sound button it shows, what its
 * buttons cause, and where its parts stand. Stored flags are put into f.ground.store before the
 * panel is opened, because the expected sound calls are already there right after opening. The
 * button tests then empty the timeline with f.clear(), press, and compare f.take() with the whole
 * expected sequence, so an extra, missing or reordered step fails them.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "setting/StorageConstants.h"
#include "ui/panel/IntroPanel.h"
#include "ui/panel/PanelNames.h"
#include "ui/panel/PopupFixture.h"

namespace zandle::ui::panel {
namespace {

using Strings = std::vector<std::string>;
using setting::StorageConstants;

// One stored mute flag and the state it must lead to. An empty optional means the key is not put
// into the store at all, which must give the same result as a stored false.
struct StoredMuteCase {
  const char* name;
  std::optional<bool> stored;
  bool soundOnShown;
  Strings sounds;
};

// The visible button names the action on offer, not the current state: with mute stored as true
// the sound-on button shows, and the calls are pauseAll followed by volume 0 for type 0.
TEST(IntroPanel, AppliesTheStoredSoundSettingWhenBuilt) {
  const std::vector<StoredMuteCase> cases = {
      {"empty store", std::nullopt, false, {"resumeAll", "volume 0 1"}},
      {"stored false", false, false, {"resumeAll", "volume 0 1"}},
      {"stored true", true, true, {"pauseAll", "volume 0 0"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    test::PopupFixture f;
    if (c.stored) f.ground.store->values[StorageConstants::KEY_SETTINGS_IS_SOUND_MUTE] = *c.stored;
    const auto intro = f.open<IntroPanel>(PanelNames::PANEL_INTRO);
    ASSERT_TRUE(intro);
    EXPECT_EQ(intro->soundOnButton()->visible(), c.soundOnShown);
    EXPECT_EQ(intro->soundOffButton()->visible(), !c.soundOnShown);
    EXPECT_EQ(f.ground.sound->calls, c.sounds);
    // For the empty store the expected value is false through value_or, so after opening a missing
    // flag must read the same as one stored as false.
    EXPECT_EQ(f.ground.store->values[StorageConstants::KEY_SETTINGS_IS_SOUND_MUTE], c.stored.value_or(false));
    EXPECT_EQ(f.ground.analytics->operations(), Strings{"pageView"});
    // The streamed text is evaluated only when the check fails, so front() is not reached while
    // the list is empty.
    EXPECT_TRUE(f.ground.faults.empty()) << f.ground.faults.front();
  }
}

// Each press swaps the two buttons and writes the new flag last, after the sound calls. The click
// comes first both times, so when sound is switched back on it is requested before resumeAll.
TEST(IntroPanel, SoundOffThenOnStoresEachStateAndTheSecondClickIsNotHeard) {
  test::PopupFixture f;
  const auto intro = f.open<IntroPanel>(PanelNames::PANEL_INTRO);
  f.clear();
  test::PopupFixture::press(intro->soundOffButton());
  EXPECT_TRUE(intro->soundOnButton()->visible());
  EXPECT_FALSE(intro->soundOffButton()->visible());
  EXPECT_EQ(f.take(),
            (Strings{"sound buttonClick", "sound pauseAll", "sound volume 0 0", "store settings.isSoundMute=true"}));
  test::PopupFixture::press(intro->soundOnButton());
  EXPECT_FALSE(intro->soundOnButton()->visible());
  EXPECT_TRUE(intro->soundOffButton()->visible());
  // The click plays while the sound is still paused.
  EXPECT_EQ(f.take(),
            (Strings{"sound buttonClick", "sound resumeAll", "sound volume 0 1", "store settings.isSoundMute=false"}));
}

// One state of the unfinished-game flag and the single event that Play must send for it.
struct PlayCase {
  const char* name;
  std::optional<bool> unfinished;
  const char* sent;
};

TEST(IntroPanel, PlayAnswersOnceWithThePromptExactlyWhenAWholeGameIsStored) {
  const std::vector<PlayCase> cases = {
      {"flag true", true, "gui.loadUnfinishedSession.show"},
      {"flag false", false, "gui.goalsPanel.show"},
      {"flag missing", std::nullopt, "gui.goalsPanel.show"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    test::PopupFixture f;
    if (c.unfinished) {
      f.ground.store->values[StorageConstants::KEY_GAMEPLAYCONTROLLER_HAS_UNFINISHED_SESSION] = *c.unfinished;
    }
    const auto intro = f.open<IntroPanel>(PanelNames::PANEL_INTRO);
    f.clear();
    test::PopupFixture::press(intro->playButton());
    // The second press must add nothing: the expected list below holds one click and one event,
    // although the button is triggered twice.
    test::PopupFixture::press(intro->playButton());
    Strings expected{"sound buttonClick"};
    // With no flag in the store, Play is expected to write false before it sends its event. With a
    // stored true or false there must be no write.
    if (!c.unfinished) expected.push_back("store gameplayController.hasUnfinishedSession=false");
    expected.push_back(c.sent);
    EXPECT_EQ(f.take(), expected);
  }
}

// Unlike Play, Help is not used up by a press: two presses give two clicks and two show events,
// and Play must still answer afterwards.
TEST(IntroPanel, HelpWorksAtEveryPressAndLeavesPlayWorking) {
  test::PopupFixture f;
  const auto intro = f.open<IntroPanel>(PanelNames::PANEL_INTRO);
  f.clear();
  test::PopupFixture::press(intro->helpButton());
  test::PopupFixture::press(intro->helpButton());
  test::PopupFixture::press(intro->playButton());
  EXPECT_EQ(f.take(), (Strings{"sound buttonClick", "gui.helpPanel.show", "sound buttonClick", "gui.helpPanel.show",
                               "sound buttonClick", "store gameplayController.hasUnfinishedSession=false",
                               "gui.goalsPanel.show"}));
}

TEST(IntroPanel, LaysOutItsPopupCentredWithTheThreeLineDescription) {
  test::PopupFixture f;
  const auto intro = f.open<IntroPanel>(PanelNames::PANEL_INTRO);
  const auto& content = intro->content();
  ASSERT_TRUE(content);
  // The left edge is half of what remains of 682 after the width of the first child. A child 600
  // wide would have to give x = 41.
  EXPECT_DOUBLE_EQ(content->x(), (682 - content->getChildAt(0)->width()) / 2);
  const auto description =
      std::dynamic_pointer_cast<core::ui::components::textfield::TovTextField>(content->getChildByName("description"));
  ASSERT_TRUE(description);
  // Three lines of text have two line breaks between them, hence 2.
  EXPECT_EQ(std::count(description->text().begin(), description->text().end(), '\n'), 2);
  // Help, Play and the sound button stand in one row, in that order.
  EXPECT_LT(intro->helpButton()->x() + intro->helpButton()->width(), intro->playButton()->x());
  EXPECT_LT(intro->playButton()->x() + intro->playButton()->width(), intro->soundOnButton()->x());
  // Only one of the two sound buttons is visible at a time, so they share one place and the swap
  // does not move anything in the row.
  EXPECT_DOUBLE_EQ(intro->soundOnButton()->x(), intro->soundOffButton()->x());
  EXPECT_TRUE(f.ground.faults.empty()) << f.ground.faults.front();
}

}  // namespace
}  // namespace zandle::ui::panel
