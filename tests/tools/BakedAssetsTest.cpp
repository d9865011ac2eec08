// The tree the build baked: every file of the manifest, at both texture sets, passing the checks.
#include <gtest/gtest.h>

#include <filesystem>

#include "BakedAssets.h"
#include "baker/AssetChecks.h"

namespace zandle::tools::test {
namespace {

// Looks on disk for the files the game is packaged with and for a few that must stay out, then
// runs the full asset checks over the same tree. Both tests start from assetsRoot, so the tree
// must be baked before they run. The first looks only at whether paths exist; what the files hold
// is left to the second.
TEST(BakedAssetsTest, EveryPackagedFileIsThere) {
  namespace fs = std::filesystem;
  const std::string root = assetsRoot();
  std::vector<std::string> files{"assets/config/assets.xml",
                                 "assets/config/sounds.xml",
                                 "assets/config/settings.xml",
                                 "assets/config/words.zip",
                                 "assets/data/locale/fallbacks.xml",
                                 "assets/data/locale/en-US/localization.xml",
                                 "assetsPlatformSpecific/config/assets.xml",
                                 "assetsPlatformSpecific/config/sounds.xml"};
  for (const char* gui : {"guiGoalsPanel", "guiHelpPanel", "guiIntroPanel", "guiLevelEndPanel"}) {
    files.push_back(std::string("assetsPlatformSpecific/textures/1x/gui/") + gui + ".xml");
  }
  // The atlas names come from AssetChecks for each set, so an atlas loaded at one set only is
  // expected at that set alone.
  for (int set = 1; set <= 2; ++set) {
    for (const std::string& atlas : AssetChecks::loadedAtlases(set)) {
      for (const char* ext : {".png", ".xml"}) {
        files.push_back("assetsPlatformSpecific/textures/" + std::to_string(set) + "x/" + atlas + ext);
      }
    }
  }
  // EXPECT rather than ASSERT lets one run name all the missing files.
  for (const std::string& file : files) {
    EXPECT_TRUE(fs::exists(root + "/" + file)) << file;
  }
  // Set-2-only atlases never exist at set 1, and nothing loads 2x GUI layouts.
  EXPECT_FALSE(fs::exists(root + "/assetsPlatformSpecific/textures/1x/helpAtlas2.png"));
  EXPECT_FALSE(fs::exists(root + "/assetsPlatformSpecific/textures/2x/gui"));
  EXPECT_FALSE(fs::exists(root + "/assets/config/words.txt"));
  EXPECT_FALSE(fs::exists(root + "/assets/data/locale/en-EN"));
}

TEST(BakedAssetsTest, TheBakedTreePassesTheChecks) { EXPECT_NO_THROW(AssetChecks::run(assetsRoot())); }

}  // namespace
}  // namespace zandle::tools::test
