#pragma once

#include <pugixml.hpp>
#include <string_view>
#include <vector>

#include "setting/TextureSet.h"

namespace zandle::setting {

// The tunable values of "settings.xml". Every value is checked when the file is read, so a file that
// would give a broken game (no bomb charge, a level of 0 seconds, an untouchable board) stops the start
// with a `GameSettingsError` naming the element instead.
class GameSettings {
 public:
  static constexpr const char* FILE_NAME = "settings.xml";

  // From the parsed file: its root element (or the document) holds the four elements.
  explicit GameSettings(const pugi::xml_node& settings);
  // Parses the file's text first; malformed XML is a `GameSettingsError` too.
  static GameSettings fromXmlText(std::string_view xmlText);

  int powerupBombChargingScore() const { return bombChargerScore_; }
  // The countdown of a level: the first entry for level 1 (and anything below), the last one for every
  // level past the list.
  int secondsForLevel(int levelNumber) const;
  // The hit radius in the board's tile-layer units (design units times the texture-set index).
  int tileHitRadius() const { return tileHitRadius_ * texturesSetIndex(); }
  // The "backPicture" number of a level; the first entry for levels past the list and below 1.
  int getBackgroundPictureIndexForLevel(int levelNum) const;

  int texturesSetIndex() const { return TextureSet::index(); }

 private:
  int bombChargerScore_ = 0;
  std::vector<int> secondsForLevel_;
  int tileHitRadius_ = 0;
  std::vector<int> backgroundsForLevels_;
};

}  // namespace zandle::setting
