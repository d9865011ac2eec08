/*
 * Loads the baked atlases for one scale factor, builds a Board with its real view and tile factory
 * over a fixed grid, and compares a rendered corner with a stored picture. The test parameter sets
 * the atlas folder, the texture set, the board's position, the tile size and the expected image.
 * The atlases must load before the board is built, and the word is chosen and time moved on before
 * the scene is captured.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "baker/AssetChecks.h"
#include "core/assets/resourceManager/BatchResourceLoader.h"
#include "core/assets/textureManager/TextureFixture.h"
#include "core/eventbus/EventBusProxy.h"
#include "core/poolmanager/DefaultPoolManagerImplementation.h"
#include "display/ImageCompare.h"
#include "game/gameplay/board/Board.h"
#include "game/gameplay/board/BoardView.h"
#include "game/gameplay/board/ScoreCalculator.h"
#include "game/gameplay/board/WordValidator.h"
#include "game/gameplay/board/support/BoardFixture.h"
#include "game/gameplay/tile/BaseTileMotionController.h"
#include "game/gameplay/tile/TileViewFactory.h"
#include "game/support/FixedResolver.h"
#include "game/support/SoundRecorder.h"
#include "support/FakeGameStore.h"
#include "support/ScopedTextureSet.h"

namespace zandle::game::testing {
namespace {

// The board drawn from the baked atlases, as a player sees it: a corner of the board with the valid
// word "cat" chosen (c at (0, 1), a at (1, 0), t at (1, 1)), its two arrows and the last tile's pulse.
class BoardRenderTest : public test::TextureFixture, public ::testing::WithParamInterface<int> {
 protected:
  BoardRenderTest() : textureSet_(GetParam()) { rt_.runtime().setAssetsRoot(ZANDLE_TEST_ASSETS_DIR); }

  std::string path(const std::string& atlas, const char* extension) const {
    return "assetsPlatformSpecific/textures/" + std::to_string(GetParam()) + "x/" + atlas + extension;
  }
  bool loadAll() {
    auto batch = std::make_shared<core::assets::BatchResourceLoader>(*resources_);
    for (const auto& atlas : tools::AssetChecks::loadedAtlases(GetParam()))
      batch->add(textures_->createTextureAtlasFromUrl(path(atlas, ".png"), path(atlas, ".xml")));
    // Both listeners capture these counters by reference, so they may fire only while this call
    // runs. The wait ends at the first COMPLETE or ERROR; if neither comes within the limit, both
    // stay 0 and the result is false.
    int completes = 0, errors = 0;
    auto onComplete = platform::makeListener([&](platform::Event&) { ++completes; });
    auto onError = platform::makeListener([&](platform::Event&) { ++errors; });
    batch->addEventListener(platform::Event::COMPLETE, onComplete);
    batch->addEventListener(platform::Event::ERROR, onError);
    batch->load();
    runUntil([&] { return completes + errors > 0; }, 2000);
    batch->destroy();
    return completes == 1 && errors == 0;
  }

  // The part of a capture from (x, y), w by h.
  static platform::Bitmap crop(const platform::Bitmap& from, int x, int y, int w, int h) {
    platform::Bitmap out{w, h, {}};
    // A pixel takes four bytes and rows follow each other without padding, so row 170 starts at
    // byte 170 * width * 4. The rectangle must lie inside the source. A 300 by 240 crop fills
    // 288000 bytes.
    out.pixels.reserve(static_cast<std::size_t>(w) * h * 4);
    for (int row = y; row < y + h; ++row) {
      const auto* begin = &from.pixels[(static_cast<std::size_t>(row) * from.width + x) * 4];
      out.pixels.insert(out.pixels.end(), begin, begin + static_cast<std::size_t>(w) * 4);
    }
    return out;
  }

  test::ScopedTextureSet textureSet_;
};

TEST_P(BoardRenderTest, ACornerWithAValidWordItsArrowsAndThePulse) {
  const int f = GetParam();
  ASSERT_TRUE(loadAll());
  auto bus = std::make_shared<core::eventbus::EventBusProxy>(nullptr, nullptr);
  auto pools = std::make_shared<core::poolmanager::DefaultPoolManagerImplementation>();
  auto store = std::make_shared<test::FakeGameStore>();
  auto settings = std::make_shared<setting::GameSettings>(setting::GameSettings::fromXmlText(
      "<settings><BombChargerScore>100</BombChargerScore><SecondsForLevel>90</SecondsForLevel>"
      "<TileHitRadius>24</TileHitRadius><BackgroundsForLevels>1</BackgroundsForLevels></settings>"));
  auto view = BoardView::create(BoardView::Services{textures_, store, pools, bus, std::make_shared<SoundRecorder>(),
                                                    settings, std::make_shared<FixedResolver>(f)});
  auto rows = BoardFixture::defaultRows();
  // Only the top three rows are replaced. The dots are empty cells, and the one at (2, 0) lies
  // above its column's tiles, so no tile hangs over a gap.
  rows[0] = "ha.d......";
  rows[1] = "ctbe......";
  rows[2] = "olsr......";
  auto board = Board::create(
      Board::Services{std::make_shared<FixedBoardGenerator>(rows),
                      std::make_shared<WordValidator>(std::string_view(BoardFixture::WORDS)),
                      std::make_shared<ScoreCalculator>(), std::make_shared<BaseTileMotionController>(bus), "en-US",
                      std::make_shared<TileViewFactory>(textures_, f), store, bus, settings, view});
  auto boardRoot = std::make_shared<display::Sprite>();
  boardRoot->setX(17 * f);
  boardRoot->setY(190 * f);
  scene_->root()->addChild(boardRoot);
  view->attachToRoot(boardRoot);
  board->init(1, true);
  const int t = 63 * f;
  // Integer halves: at factor 1 a tile is 63 wide and index 1 gives 63 + 31 = 94; at factor 2 it
  // gives 126 + 63 = 189.
  const auto centre = [t](int index) { return index * t + t / 2; };
  // A finger down on c: the tile's own call, then the board view's.
  std::dynamic_pointer_cast<ITileViewController>(board->getTile(0, 1))->onTapBegin();
  board->onTapStart(centre(0), centre(1));
  board->onTapMove(centre(1), centre(0));
  board->onTapMove(centre(1), centre(1));
  // No lift is sent after the last move, so the word is still chosen when the scene is captured.
  ASSERT_EQ(board->getSelectedString(), "cat");
  rt_.turn(100);  // the pulse on its third frame
  board->render(1);
  // At factor 1 the board starts at (17, 190), so column 4 begins at x = 17 + 4 * 63 = 269: the
  // crop takes four whole columns and a strip of the fifth, and likewise three rows and a strip of
  // the fourth.
  EXPECT_TRUE(display::test::matchesExpected(crop(scene_->capture(), 0, 170 * f, 300 * f, 240 * f),
                                             "board_corner_" + std::to_string(f) + "x"));
  // The message is evaluated only when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(faults_.empty()) << faults_.front();
  board->destroy();
}

INSTANTIATE_TEST_SUITE_P(TextureSets, BoardRenderTest, ::testing::Values(1, 2));

}  // namespace
}  // namespace zandle::game::testing
