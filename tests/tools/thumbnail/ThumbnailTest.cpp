/*
 * Checks that thumbnails are shrunk by averaging, saved as paletted PNG files and loaded back. The
 * pictures are built in memory as rows of four-byte pixels, so each expected size or colour can be
 * worked out by hand. Files go to a temporary folder made by the test that needs it, and failures
 * are checked through the returned value together with the error text.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <tuple>
#include <vector>

#include "support/TempFolder.h"
#include "tools/thumbnail/Thumbnail.h"

namespace zandle::tools::thumbnail {
namespace {

platform::Bitmap filled(int width, int height, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  platform::Bitmap picture{width, height, {}};
  for (int i = 0; i < width * height; ++i) picture.pixels.insert(picture.pixels.end(), {r, g, b, 255});
  return picture;
}

// Pixels lie row by row, four bytes each, so in a picture 6 wide pixel (2, 1) starts at byte (1 *
// 6 + 2) * 4 = 32. Nothing checks the range: x and y must lie inside the picture.
std::vector<int> pixel(const platform::Bitmap& picture, int x, int y) {
  const auto* p = &picture.pixels[(static_cast<std::size_t>(y) * picture.width + x) * 4];
  return {p[0], p[1], p[2], p[3]};
}

// `to` is the wanted width; the expected height follows from the proportions, as in 1024 * 341 /
// 682 = 512.
struct SizeCase {
  int width, height, to, expectedWidth, expectedHeight;
};

TEST(Thumbnail, KeepsTheProportionsAndNeverEnlarges) {
  // 100x1 to 10 would give a height of 0.1, which must become 1 and not 0. A target wider than the
  // picture, or 0, leaves the size as it was.
  for (const auto& c : {SizeCase{682, 1024, 341, 341, 512}, SizeCase{1080, 1920, 360, 360, 640},
                        SizeCase{100, 1, 10, 10, 1}, SizeCase{50, 40, 80, 50, 40}, SizeCase{50, 40, 0, 50, 40}}) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " to " + std::to_string(c.to));
    const auto shrunk = Thumbnail::shrink(filled(c.width, c.height, 10, 20, 30), c.to);
    EXPECT_EQ(shrunk.width, c.expectedWidth);
    EXPECT_EQ(shrunk.height, c.expectedHeight);
    ASSERT_EQ(shrunk.pixels.size(), static_cast<std::size_t>(shrunk.width) * shrunk.height * 4);
    // Averaging a flat colour must give that colour back, right up to the last corner, where a
    // source area reaching past the edge would show.
    EXPECT_EQ(pixel(shrunk, shrunk.width - 1, shrunk.height - 1), (std::vector<int>{10, 20, 30, 255}));
  }
}

TEST(Thumbnail, EachPixelIsTheMeanOfTheAreaItCovers) {
  // Black columns 0 and 1, white 2 to 5, shrunk from 6 to 4 wide: each target pixel covers 1.5
  // source pixels, so the second straddles the edge (half a black pixel, a whole white one) and the
  // others stay pure.
  auto picture = filled(6, 3, 0, 0, 0);
  for (int y = 0; y < 3; ++y) {
    for (int x = 2; x < 6; ++x) {
      for (int c = 0; c < 3; ++c) picture.pixels[(static_cast<std::size_t>(y) * 6 + x) * 4 + c] = 255;
    }
  }
  const auto shrunk = Thumbnail::shrink(picture, 4);
  ASSERT_EQ(shrunk.height, 2);
  for (int y = 0; y < 2; ++y) {
    EXPECT_EQ(pixel(shrunk, 0, y)[0], 0);
    // Half a black pixel and one white over 1.5 pixels: 255 * 1 / 1.5 = 170.
    EXPECT_EQ(pixel(shrunk, 1, y)[0], 170);
    EXPECT_EQ(pixel(shrunk, 2, y)[0], 255);
    EXPECT_EQ(pixel(shrunk, 3, y)[0], 255);
  }
}

TEST(Thumbnail, SavesAPaletteCloseToThePictureAndReadsItBack) {
  zandle::test::TempFolder folder;
  // A gradient of 4096 colours, more than a palette holds, and a few colours, which it holds exactly.
  platform::Bitmap gradient{64, 64, {}};
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) {
      gradient.pixels.insert(gradient.pixels.end(), {static_cast<std::uint8_t>(x * 4), static_cast<std::uint8_t>(y * 4),
                                                     static_cast<std::uint8_t>(255 - x * 2), 255});
    }
  }
  platform::Bitmap few = filled(8, 8, 200, 40, 0);
  // The first eight pixels, which are the top row, get full blue, so the picture has two colours.
  for (int i = 0; i < 8; ++i) few.pixels[static_cast<std::size_t>(i) * 4 + 2] = 255;
  for (const auto& [name, picture, tolerance] :
       {std::tuple{"gradient", gradient, 12}, std::tuple{"few colours", few, 0}}) {
    SCOPED_TRACE(name);
    const std::string path = (folder.path() / "shot.png").string();
    std::string error;
    ASSERT_TRUE(Thumbnail::save(picture, path, &error)) << error;
    const std::string bytes = zandle::test::TempFolder::read(path);
    ASSERT_GT(bytes.size(), 26u);
    // Byte 25 of a PNG is the colour type in its header, and 3 means indexed colour; the size
    // check above keeps this read in range.
    EXPECT_EQ(bytes[25], 3) << "not a paletted PNG";
    const auto back = Thumbnail::load(path, &error);
    ASSERT_TRUE(back) << error;
    ASSERT_EQ(back->width, picture.width);
    ASSERT_EQ(back->height, picture.height);
    // The largest difference in any single channel of any pixel, so one bad pixel can't hide in an
    // average.
    int worst = 0;
    for (std::size_t i = 0; i < picture.pixels.size(); ++i) {
      worst = std::max(worst, std::abs(int(back->pixels[i]) - int(picture.pixels[i])));
    }
    EXPECT_LE(worst, tolerance);
  }
}

TEST(Thumbnail, SaysWhyAFileCannotBeRead) {
  zandle::test::TempFolder folder;
  zandle::test::TempFolder::write(folder.path() / "text.png", "not a picture");
  for (const auto& file : {"missing.png", "text.png"}) {
    SCOPED_TRACE(file);
    std::string error;
    EXPECT_FALSE(Thumbnail::load((folder.path() / file).string(), &error));
    // The message must name the file, for a missing one as well as for one that isn't a picture.
    EXPECT_NE(error.find(file), std::string::npos) << error;
  }
  std::string error;
  EXPECT_FALSE(Thumbnail::save(platform::Bitmap{}, (folder.path() / "empty.png").string(), &error));
  EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace zandle::tools::thumbnail
