/*
 * Checks the in-game menu: its sound switch, its icons and its continue button. Each test opens
 * the panel and most compare the fixture's ordered log of analytics, sound, store and gui entries.
 * The stored mute setting ties the tests together: opening reads it and applies it to the sound,
 * and a toggle changes both, so a mute outlives the panel.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/gameplay/controller/SoundMute.h"
#include "setting/StorageConstants.h"
#include "ui/panel/InGameMenuPanel.h"
#include "ui/panel/PanelNames.h"
#include "ui/panel/PopupFixture.h"

namespace zandle::ui::panel {
namespace {

using Strings = std::vector<std::string>;
using setting::StorageConstants;

TEST(InGameMenuPanel, WithAnEmptyStoreShowsSoundOffAndStoresFalse) {
  test::PopupFixture f;
  const auto menu = f.open<InGameMenuPanel>(PanelNames::PANEL_INGAME_MENU);
  ASSERT_TRUE(menu);
  // The button on show offers the opposite of the present state: sound off is visible while the
  // sound is audible.
  EXPECT_TRUE(menu->soundOffButton()->visible());
  EXPECT_FALSE(menu->soundOnButton()->visible());
  // With nothing stored, opening writes the default false before it applies it to the sound.
  EXPECT_EQ(f.take(),
            (Strings{"analytics pageView", "store settings.isSoundMute=false", "sound resumeAll", "sound volume 0 1"}));
  EXPECT_TRUE(f.ground.faults.empty()) << f.ground.faults.front();
}

TEST(InGameMenuPanel, OpeningMakesAnAdvertMutedSoundAudibleAgain) {
  test::PopupFixture f;
  // With a value already stored, opening applies it without writing it again, so no store entry is
  // expected below.
  f.ground.store->values[StorageConstants::KEY_SETTINGS_IS_SOUND_MUTE] = false;
  game::applySoundMute(*f.ground.sound, true);  // the advert pause
  f.clear();
  f.open<InGameMenuPanel>(PanelNames::PANEL_INGAME_MENU);
  EXPECT_EQ(f.take(), (Strings{"analytics pageView", "sound resumeAll", "sound volume 0 1"}));
}

TEST(InGameMenuPanel, AToggleTwiceLeavesTheSoundAsItWasAndAMuteHoldsAtTheNextOpening) {
  test::PopupFixture f;
  auto menu = f.open<InGameMenuPanel>(PanelNames::PANEL_INGAME_MENU);
  f.clear();
  test::PopupFixture::press(menu->soundOffButton());
  // A toggle changes the sound first and stores the new value last.
  EXPECT_EQ(f.take(),
            (Strings{"sound buttonClick", "sound pauseAll", "sound volume 0 0", "store settings.isSoundMute=true"}));
  test::PopupFixture::press(menu->soundOnButton());
  EXPECT_EQ(f.take(),
            (Strings{"sound buttonClick", "sound resumeAll", "sound volume 0 1", "store settings.isSoundMute=false"}));
  // Leaves true in the store; the reopened panel must show the sound on button and mute again from
  // that value alone.
  test::PopupFixture::press(menu->soundOffButton());
  f.ground.panels->closeByName(PanelNames::PANEL_INGAME_MENU, true);
  f.ground.wait(450);
  // Drops the entries of the last press and of the closing, so that only the second opening is
  // compared.
  f.clear();
  menu = f.open<InGameMenuPanel>(PanelNames::PANEL_INGAME_MENU);
  EXPECT_TRUE(menu->soundOnButton()->visible());
  EXPECT_EQ(f.take(), (Strings{"analytics pageView", "sound pauseAll", "sound volume 0 0"}));
}

TEST(InGameMenuPanel, ContinueActsOnceAndEachIconAtEveryPress) {
  test::PopupFixture f;
  const auto menu = f.open<InGameMenuPanel>(PanelNames::PANEL_INGAME_MENU);
  f.clear();
  const std::vector<std::pair<std::shared_ptr<display::Button>, std::string>> icons = {
      {menu->exitButton(), "gui.exitConfirmationPanel.show"},
      {menu->achievementsButton(), "gui.achievementsPanel.show"},
      {menu->statButton(), "gui.statPanel.show"},
      {menu->helpButton(), "gui.helpPanel.show"},
  };
  // The icons leave the menu open, so pressing one twice gives its click and event twice. Continue
  // comes last because it closes the menu, and its second press must log nothing.
  for (const auto& [button, event] : icons) {
    SCOPED_TRACE(event);
    test::PopupFixture::press(button);
    test::PopupFixture::press(button);
    EXPECT_EQ(f.take(), (Strings{"sound buttonClick", event, "sound buttonClick", event}));
  }
  test::PopupFixture::press(menu->continueButton());
  test::PopupFixture::press(menu->continueButton());
  EXPECT_EQ(f.take(), (Strings{"sound buttonClick", "gui.inGameMenuPanel.closed"}));
}

TEST(InGameMenuPanel, TheIconsStandInOneRowLeftToRight) {
  test::PopupFixture f;
  const auto menu = f.open<InGameMenuPanel>(PanelNames::PANEL_INGAME_MENU);
  const std::shared_ptr<display::Button> row[] = {menu->exitButton(), menu->achievementsButton(), menu->statButton(),
                                                  menu->helpButton(), menu->soundOnButton()};
  for (std::size_t i = 1; i < std::size(row); ++i) {
    // Strictly less, so neighbours need a gap: a button at x 10 with width 50 needs the next one
    // beyond 60.
    EXPECT_LT(row[i - 1]->x() + row[i - 1]->width(), row[i]->x());
    EXPECT_DOUBLE_EQ(row[i - 1]->y(), row[i]->y());
  }
  // Both sound buttons share one place in the row, so the switch does not move when they change
  // over.
  EXPECT_DOUBLE_EQ(menu->soundOnButton()->x(), menu->soundOffButton()->x());
  EXPECT_GT(menu->continueButton()->y(), menu->exitButton()->y() + menu->exitButton()->height());
}

}  // namespace
}  // namespace zandle::ui::panel
