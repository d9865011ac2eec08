// The loading screen's pictures compiled into the program.
#include <gtest/gtest.h>

#include <string>

#include "core/app/preloader/embedded/EmbeddedPreloaderPictures.h"

namespace zandle::tools::test {
namespace {

using zandle::core::app::preloader::EmbeddedPreloaderPictures;

// Checks the embedded loading pictures against their own PNG headers: the width and height stored
// big-endian in the bytes must equal the fields beside them, and set 2 must be exactly double set
// 1. The byte reader does no bounds check, so the test first makes sure the data is long enough.
int be32(std::span<const unsigned char> b, std::size_t at) {
  return (b[at] << 24) | (b[at + 1] << 16) | (b[at + 2] << 8) | b[at + 3];
}

TEST(PreloaderPicturesTest, SixPngsPerSetEachTwiceAsLargeAtSetTwo) {
  const char* names[] = {
      "loading_screen_bar.png", "loading_screen_bar_cover.png", "loading_screen_logo.png", "BG_tile.png", "bgMask.png",
      "logoTovarin.png"};
  ASSERT_EQ(EmbeddedPreloaderPictures::forTextureSet(1).size(), 6u);
  ASSERT_EQ(EmbeddedPreloaderPictures::forTextureSet(2).size(), 6u);
  EXPECT_TRUE(EmbeddedPreloaderPictures::forTextureSet(3).empty());
  for (const char* name : names) {
    const auto* one = EmbeddedPreloaderPictures::find(1, name);
    const auto* two = EmbeddedPreloaderPictures::find(2, name);
    ASSERT_NE(one, nullptr) << name;
    ASSERT_NE(two, nullptr) << name;
    for (const auto* picture : {one, two}) {
      // The signature, chunk length and chunk type take 16 bytes, then width and height 4 each,
      // which makes 24.
      ASSERT_GT(picture->png.size(), 24u);
      // Skips the signature's first byte, which is not a letter.
      EXPECT_EQ(std::string(reinterpret_cast<const char*>(picture->png.data()) + 1, 3), "PNG") << name;
      EXPECT_EQ(be32(picture->png, 16), picture->width) << name;
      EXPECT_EQ(be32(picture->png, 20), picture->height) << name;
    }
    EXPECT_EQ(two->width, 2 * one->width) << name;
    EXPECT_EQ(two->height, 2 * one->height) << name;
  }
  // Pins a real size, because the doubling alone would hold at any scale.
  EXPECT_EQ(EmbeddedPreloaderPictures::find(1, "loading_screen_bar.png")->width, 400);
  EXPECT_EQ(EmbeddedPreloaderPictures::find(1, "nothing.png"), nullptr);
}

}  // namespace
}  // namespace zandle::tools::test
