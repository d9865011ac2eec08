/*
 * Turns bare asset names into paths under two roots. Textures, gui, font and particle files live
 * in a folder chosen by the current texture set, while the general configuration files share one
 * folder for all sets. The set is asked for at each call, so a path built before a change of set
 * still points to the old folder.
 */
#pragma once

#include <string>

#include "setting/TextureSet.h"

namespace zandle::setting {

// The folders, file names and path builders of the packaged assets.
class AssetsHelper {
 public:
  // The roots end in a slash because names are appended directly; a name is therefore given
  // without a leading one.
  static constexpr const char* TEXTURE_ATLASES_ROOT = "assetsPlatformSpecific/textures/";
  static constexpr const char* GUICONFIG__ROOT = "assetsPlatformSpecific/textures/";
  static constexpr const char* FONTCONFIG__ROOT = "assetsPlatformSpecific/textures/";
  static constexpr const char* PARTICLECONFIG__ROOT = "assetsPlatformSpecific/textures/";
  static constexpr const char* CONFIG__ROOT = "assets/config/";

  // The texture-set index used in paths (1 or 2).
  static int resolutionIndex() { return TextureSet::index(); }

  // These are names of fonts, not files: they have no folder and no extension.
  static constexpr const char* FONT_BIG_WHITE = "Main-big-white";
  static constexpr const char* FONT_BIG_BLUE = "Main-big-blue";
  static constexpr const char* FONT_SMALL_BLUE = "Main-small-blue";
  static constexpr const char* FONT_BIG_RED = "Main-big-red";
  static constexpr const char* FONT_BIG_GREEN = "Main-big-green";
  static constexpr const char* FONT_BIG_RED_2 = "Main-big-red-2";
  static constexpr const char* FONT_BIG_GREEN_2 = "Main-big-green-2";
  // The value ends in "numerals", not "numbers", so the constant's name cannot be used to work out
  // the string.
  static constexpr const char* FONT_BIG_WHITE_NUMBERS = "Main-big-white-numerals";

  // Atlases come in pairs, a PNG and an XML with the same base name; renaming one means renaming
  // the other. The names carry no folder, so the same constant serves both texture sets.
  static constexpr const char* ATLAS_GAMEPANEL_GRAPHIC = "gameAtlas.png";
  static constexpr const char* ATLAS_GAMEPANEL_CONFIG = "gameAtlas.xml";
  static constexpr const char* ATLAS_GAMEPANEL2_GRAPHIC = "gameAtlas2.png";
  static constexpr const char* ATLAS_GAMEPANEL2_CONFIG = "gameAtlas2.xml";
  static constexpr const char* ATLAS_GAMEBACKS_GRAPHIC = "gameBacksAtlas.png";
  static constexpr const char* ATLAS_GAMEBACKS_CONFIG = "gameBacksAtlas.xml";
  static constexpr const char* ATLAS_FONTS_GRAPHIC = "fontsAtlas.png";
  static constexpr const char* ATLAS_FONTS_CONFIG = "fontsAtlas.xml";
  static constexpr const char* ATLAS_HELP_GRAPHIC = "helpAtlas.png";
  static constexpr const char* ATLAS_HELP_CONFIG = "helpAtlas.xml";
  static constexpr const char* ATLAS_HELP2_GRAPHIC = "helpAtlas2.png";
  static constexpr const char* ATLAS_HELP2_CONFIG = "helpAtlas2.xml";
  static constexpr const char* ATLAS_HELP3_GRAPHIC = "helpAtlas3.png";
  static constexpr const char* ATLAS_HELP3_CONFIG = "helpAtlas3.xml";
  static constexpr const char* ATLAS_POPUPS_GRAPHIC = "popupsAtlas.png";
  static constexpr const char* ATLAS_POPUPS_CONFIG = "popupsAtlas.xml";
  static constexpr const char* ATLAS_POPUPS2_GRAPHIC = "popupsAtlas2.png";
  static constexpr const char* ATLAS_POPUPS2_CONFIG = "popupsAtlas2.xml";
  static constexpr const char* ATLAS_POPUPS3_GRAPHIC = "popupsAtlas3.png";
  static constexpr const char* ATLAS_POPUPS3_CONFIG = "popupsAtlas3.xml";
  static constexpr const char* ATLAS_POPUPS4_GRAPHIC = "popupsAtlas4.png";
  static constexpr const char* ATLAS_POPUPS4_CONFIG = "popupsAtlas4.xml";

  // "assetsPlatformSpecific/textures/1x/<name>" at texture set 1.
  static std::string getTexturePath(const std::string& name) { return textureFolder() + name; }
  // At texture set 2, "a.xml" becomes "assetsPlatformSpecific/textures/2x/gui/a.xml".
  static std::string getGuiConfigPath(const std::string& name) { return textureFolder() + "gui/" + name; }
  // Does not depend on the texture set: "settings.xml" gives "assets/config/settings.xml" at 1 and
  // at 2.
  static std::string getConfigPath(const std::string& name) { return std::string(CONFIG__ROOT) + name; }
  static std::string getFontConfigPath(const std::string& name) { return textureFolder() + "fonts/" + name; }
  static std::string getParticleConfigPath(const std::string& name) { return textureFolder() + "particles/" + name; }

 private:
  // The shared start of the paths that vary by set; the builders add their own subfolder after it.
  static std::string textureFolder() {
    return std::string(TEXTURE_ATLASES_ROOT) + std::to_string(resolutionIndex()) + "x/";
  }
};

}  // namespace zandle::setting
