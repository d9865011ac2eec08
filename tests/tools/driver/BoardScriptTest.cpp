#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "display/ImageCompare.h"
#include "platform/Bitmap.h"
#include "support/TempFolder.h"
#include "tools/driver/DriverOptions.h"

namespace fs = std::filesystem;

namespace {

zandle::platform::Bitmap loadPng(const fs::path& path) {
  zandle::platform::Bitmap bitmap;
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (!loaded) return bitmap;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) return bitmap;
  bitmap.width = rgba->w;
  bitmap.height = rgba->h;
  for (int y = 0; y < rgba->h; ++y) {
    const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch;
    bitmap.pixels.insert(bitmap.pixels.end(), row, row + rgba->w * 4);
  }
  SDL_FreeSurface(rgba);
  return bitmap;
}

TEST(DriverSeed, IsParsedAndChecked) {
  using zandle::tools::driver::DriverOptions;
  EXPECT_EQ(DriverOptions::parse({"--seed", "42"}).seed, 42u);
  EXPECT_FALSE(DriverOptions::parse({}).seed.has_value());
  EXPECT_THROW(DriverOptions::parse({"--seed", "-1"}), zandle::tools::driver::UsageError);
  EXPECT_THROW(DriverOptions::parse({"--seed"}), zandle::tools::driver::UsageError);
}

// The committed board script on a seeded board: the dealt board, a word traced with the finger down,
// and the collapse 2 s after the lift with the rightmost column emptied and uncovered, each as a
// player sees it.
TEST(BoardScript, ReplaysToTheExpectedThreeShots) {
  zandle::test::TempFolder folder;
  const fs::path dir = folder.path();
  const std::string command = "cd " + dir.string() + " && " + ZANDLE_DRIVER_PATH + " --seed 7 --data " +
                              (dir / "store").string() + " --script " + ZANDLE_BOARD_SCRIPT + " --log " +
                              (dir / "log.txt").string() + " 2>" + (dir / "stderr.txt").string();
  const int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  ASSERT_EQ(WEXITSTATUS(status), 0);
  for (const char* shot : {"board-dealt", "board-traced", "board-collapsed"}) {
    const auto bitmap = loadPng(dir / (std::string(shot) + ".png"));
    ASSERT_GT(bitmap.width, 0) << shot;
    EXPECT_TRUE(zandle::display::test::matchesExpected(bitmap, shot));
  }
}

}  // namespace
