// The bot plays two whole levels on each seed of a fixed list through the real binary: every level
// ends on its end screen with words traced, no error, no soft fault, and (outside the address
// sanitizer, whose quarantine holds freed memory) resident memory flat from the first level to the last.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "support/TempFolder.h"

namespace {

std::string readFile(const std::string& path) {
  std::ifstream input(path);
  std::stringstream text;
  text << input.rdbuf();
  return text.str();
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool MEASURES_MEMORY = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool MEASURES_MEMORY = false;
#else
constexpr bool MEASURES_MEMORY = true;
#endif
#else
constexpr bool MEASURES_MEMORY = true;
#endif

class WordBotRun : public ::testing::TestWithParam<int> {};

TEST_P(WordBotRun, PlaysTwoLevelsWithoutFaultAndWithFlatMemory) {
  zandle::test::TempFolder folder;
  const std::string dir = folder.path().string();
  const std::string seed = std::to_string(GetParam());
  // Frames of 50 ms: the same game in a third of the frames.
  const std::string command = std::string(ZANDLE_BOT_PATH) + " --seeds " + seed + " --levels 2 --frame-ms 50 --data " +
                              dir + "/store --log " + dir + "/log.txt" + (MEASURES_MEMORY ? " --max-growth-mb 8" : "") +
                              " >" + dir + "/out.txt 2>&1";
  const int status = std::system(command.c_str());
  const std::string out = readFile(dir + "/out.txt");
  const std::string log = readFile(dir + "/log.txt");
  ASSERT_TRUE(WIFEXITED(status)) << out;
  EXPECT_EQ(WEXITSTATUS(status), 0) << out;
  for (const char* level : {" level 1 (game level ", " level 2 (game level "})
    EXPECT_NE(out.find("seed " + seed + level), std::string::npos) << out;
  EXPECT_EQ(out.find(" 0 words"), std::string::npos) << out;
  EXPECT_EQ(log.find("\nSoft fault"), std::string::npos) << log.substr(log.find("\nSoft fault") + 1, 400);
  EXPECT_NE(log.find("bot: trace"), std::string::npos);
}

// The fixed list: a failure names its seed, which replays with `zandle-bot --seeds N`.
INSTANTIATE_TEST_SUITE_P(Seeds, WordBotRun, ::testing::Values(7, 20261227));

}  // namespace
