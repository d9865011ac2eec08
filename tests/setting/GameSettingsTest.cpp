/*
 * Checks how game settings are read from XML text, what lookups return outside their lists and
 * which texts are refused. Most tests build their text with settingsXml, varying one setting and
 * keeping the others valid, and pass it to GameSettings::fromXmlText. They then query the object
 * or expect a GameSettingsError. Levels count from 1.
 */
#include <gtest/gtest.h>

#include <string>

#include "setting/GameSettings.h"
#include "setting/GameSettingsError.h"
#include "support/ScopedTextureSet.h"

namespace zandle::setting {
namespace {

// An empty argument leaves the element out altogether, which the rows for missing elements rely
// on. Values go in unescaped, so they must not contain XML markup.
std::string settingsXml(const std::string& bomb, const std::string& seconds, const std::string& radius,
                        const std::string& backgrounds) {
  std::string xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?><settings>";
  if (!bomb.empty()) xml += "<BombChargerScore>" + bomb + "</BombChargerScore>";
  if (!seconds.empty()) xml += "<SecondsForLevel>" + seconds + "</SecondsForLevel>";
  if (!radius.empty()) xml += "<TileHitRadius>" + radius + "</TileHitRadius>";
  if (!backgrounds.empty()) xml += "<BackgroundsForLevels>" + backgrounds + "</BackgroundsForLevels>";
  return xml + "</settings>";
}

TEST(GameSettingsTest, ReadsTheShippedValues) {
  GameSettings settings = GameSettings::fromXmlText(
      settingsXml("250", "90,100,110,120,130,140,150,160,170,180", "24", "1,2,3,4,5,1,2,3,4,5"));
  EXPECT_EQ(settings.powerupBombChargingScore(), 250);
  EXPECT_EQ(settings.secondsForLevel(1), 90);
  EXPECT_EQ(settings.secondsForLevel(10), 180);
  EXPECT_EQ(settings.getBackgroundPictureIndexForLevel(7), 2);
}

TEST(GameSettingsTest, SecondsForLevelClampsToTheList) {
  // Spaces around the commas are ignored, so the list reads as 30, 40 and 50.
  const GameSettings settings = GameSettings::fromXmlText(settingsXml("100", "30, 40 ,50", "24", "1"));
  const struct {
    int level;
    int seconds;
  } cases[] = {{1, 30}, {2, 40}, {3, 50}, {4, 50}, {40, 50}, {0, 30}, {-3, 30}};
  // Levels past the end take the last entry and those below 1 the first: with three entries, level
  // 40 gives 50 and level -3 gives 30.
  for (const auto& c : cases) EXPECT_EQ(settings.secondsForLevel(c.level), c.seconds) << "level " << c.level;
}

TEST(GameSettingsTest, BackgroundIndexFallsBackToTheFirstEntry) {
  const GameSettings settings = GameSettings::fromXmlText(settingsXml("100", "60", "24", "3,4,5,6,7"));
  const struct {
    int level;
    int picture;
  } cases[] = {{1, 3}, {3, 5}, {5, 7}, {6, 3}, {40, 3}, {0, 3}, {-1, 3}};
  // Unlike the seconds, a level past the end takes the first entry: with five entries level 6
  // gives 3, where clamping would give 7.
  for (const auto& c : cases) {
    EXPECT_EQ(settings.getBackgroundPictureIndexForLevel(c.level), c.picture) << "level " << c.level;
  }
}

TEST(GameSettingsTest, TileHitRadiusScalesWithTheTextureSet) {
  // One settings object gives 24 at set 1 and 48 at set 2, so the radius must be scaled when it is
  // asked for, not when the text is read.
  GameSettings settings = GameSettings::fromXmlText(settingsXml("100", "60", "24", "1"));
  {
    test::ScopedTextureSet textureSet(1);
    EXPECT_EQ(settings.tileHitRadius(), 24);
  }
  test::ScopedTextureSet textureSet(2);
  EXPECT_EQ(settings.tileHitRadius(), 48);
}

TEST(GameSettingsTest, TheRootElementMayHaveAnyName) {
  const GameSettings settings = GameSettings::fromXmlText(
      "<config><BombChargerScore>7</BombChargerScore><SecondsForLevel>60</SecondsForLevel>"
      "<TileHitRadius>20</TileHitRadius><BackgroundsForLevels>2</BackgroundsForLevels></config>");
  EXPECT_EQ(settings.powerupBombChargingScore(), 7);
}

// Every file that would give a broken game is refused at load, with the element named.
TEST(GameSettingsTest, RefusesBadFilesNamingTheElement) {
  // Each row spoils one element and keeps the others valid, so the error can be tied to it. The
  // score 99999999999 is all digits but does not fit a 32-bit int.
  const struct {
    const char* what;
    std::string xml;
    const char* element;
  } cases[] = {
      {"missing bomb score", settingsXml("", "60", "24", "1"), "BombChargerScore"},
      {"zero bomb score", settingsXml("0", "60", "24", "1"), "BombChargerScore"},
      {"negative bomb score", settingsXml("-5", "60", "24", "1"), "BombChargerScore"},
      {"bomb score not a number", settingsXml("lots", "60", "24", "1"), "BombChargerScore"},
      {"bomb score with trailing text", settingsXml("25x", "60", "24", "1"), "BombChargerScore"},
      {"bomb score too large", settingsXml("99999999999", "60", "24", "1"), "BombChargerScore"},
      {"missing seconds", settingsXml("100", "", "24", "1"), "SecondsForLevel"},
      {"trailing comma in seconds", settingsXml("100", "60,70,", "24", "1"), "SecondsForLevel"},
      {"empty seconds entry", settingsXml("100", "60,,70", "24", "1"), "SecondsForLevel"},
      {"zero seconds", settingsXml("100", "60,0", "24", "1"), "SecondsForLevel"},
      {"seconds not a number", settingsXml("100", "60,abc", "24", "1"), "SecondsForLevel"},
      {"missing hit radius", settingsXml("100", "60", "", "1"), "TileHitRadius"},
      {"zero hit radius", settingsXml("100", "60", "0", "1"), "TileHitRadius"},
      {"missing backgrounds", settingsXml("100", "60", "24", ""), "BackgroundsForLevels"},
      {"trailing comma in backgrounds", settingsXml("100", "60", "24", "1,2,"), "BackgroundsForLevels"},
      {"negative background", settingsXml("100", "60", "24", "1,-2"), "BackgroundsForLevels"},
  };
  for (const auto& c : cases) {
    try {
      GameSettings::fromXmlText(c.xml);
      // Reached when nothing was thrown. ADD_FAILURE does not leave the test, so the remaining
      // rows still run.
      ADD_FAILURE() << c.what << ": accepted";
    } catch (const GameSettingsError& error) {
      const std::string message = error.what();
      EXPECT_NE(message.find(std::string("<") + c.element + ">"), std::string::npos) << c.what << ": " << message;
      EXPECT_NE(message.find("settings.xml"), std::string::npos) << c.what << ": " << message;
    }
  }
}

TEST(GameSettingsTest, RefusesMalformedXml) {
  // The first text closes settings while BombChargerScore is still open, and the second has no
  // root element. Parsing failures must also surface as GameSettingsError, so one type covers both
  // kinds of bad file.
  EXPECT_THROW(GameSettings::fromXmlText("<settings><BombChargerScore>5</settings>"), GameSettingsError);
  EXPECT_THROW(GameSettings::fromXmlText(""), GameSettingsError);
}

}  // namespace
}  // namespace zandle::setting
