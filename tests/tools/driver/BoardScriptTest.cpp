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
    const auto bitmap = zandle::display::test::readPng((dir / (std::string(shot) + ".png")).string());
    ASSERT_TRUE(bitmap) << shot;
    EXPECT_TRUE(zandle::display::test::matchesExpected(*bitmap, shot));
  }
}

}  // namespace
