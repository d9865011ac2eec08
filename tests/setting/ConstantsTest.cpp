/*
 * Checks asset paths, screen sizes and storage keys. ScopedTextureSet chooses the texture set that
 * the paths and sizes depend on and restores the previous one when its scope ends, so one test's
 * choice does not carry over into the next.
 */
#include <gtest/gtest.h>

#include "setting/AssetsHelper.h"
#include "setting/GameConstants.h"
#include "setting/StorageConstants.h"
#include "support/ScopedTextureSet.h"

namespace zandle::setting {
namespace {

TEST(AssetsHelperTest, BuildsPathsForTheTextureSet) {
  test::ScopedTextureSet textureSet(1);
  EXPECT_EQ(AssetsHelper::getTexturePath("gameAtlas.png"), "assetsPlatformSpecific/textures/1x/gameAtlas.png");
  EXPECT_EQ(AssetsHelper::getFontConfigPath("Main-big-white.xml"),
            "assetsPlatformSpecific/textures/1x/fonts/Main-big-white.xml");
  // Config files are shared by the texture sets, so this path has no 1x part.
  EXPECT_EQ(AssetsHelper::getConfigPath("words.txt"), "assets/config/words.txt");
  test::ScopedTextureSet secondSet(2);
  EXPECT_EQ(AssetsHelper::getGuiConfigPath("a.xml"), "assetsPlatformSpecific/textures/2x/gui/a.xml");
  EXPECT_EQ(AssetsHelper::getParticleConfigPath("pexExplosion.xml"),
            "assetsPlatformSpecific/textures/2x/particles/pexExplosion.xml");
}

TEST(GameConstantsTest, ScreenSizeFollowsTheTextureSet) {
  {
    test::ScopedTextureSet textureSet(2);
    // At set 2 the width is twice the 682 expected after the scope.
    EXPECT_EQ(GameConstants::SCREEN_WIDTH(), 1364);
    EXPECT_EQ(GameConstants::SCREEN_HEIGHT(), 2048);
  }
  // The scope puts the set before it back.
  EXPECT_EQ(GameConstants::SCREEN_WIDTH(), 682);
}

TEST(StorageConstantsTest, CellKeysCarryColumnThenRow) {
  // Swapped arguments would give board.tileAt_9_3, the key of another cell.
  EXPECT_EQ(StorageConstants::tileAtKey(3, 9), "board.tileAt_3_9");
  EXPECT_EQ(StorageConstants::emptyColumnFlagKey(4), "boardView.emptyColumnFlag_4");
  EXPECT_EQ(StorageConstants::emptyTileCoverAtKey(0, 7), "boardView.emptyTileCoverAt_0_7");
}

}  // namespace
}  // namespace zandle::setting
