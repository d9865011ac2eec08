/*
 * Tests how packaged files are found, loaded and decoded. The fixture builds a small asset root in
 * a temporary folder, with a file beside the root and symbolic links leading inside and outside
 * it. Resolving turns a URL into a path under the root or refuses it, and the loader reports the
 * outcome through callbacks on a later turn. The picture decoder is tested on its own with a tiny
 * PNG.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/ImageDecoder.h"
#include "platform/PackagedFileLoader.h"
#include "platform/PackagedFiles.h"
#include "support/TempFolder.h"
#include "support/TestRuntime.h"

using namespace zandle;
using namespace zandle::platform;
namespace fs = std::filesystem;

namespace {
class PackagedFilesTest : public ::testing::Test {
 protected:
  PackagedFilesTest() {
    fs::create_directories(base_ / "root/assets");
    std::ofstream(base_ / "root/assets/a.xml") << "<a/>";
    std::ofstream(base_ / "outside.txt") << "secret";
    // This link leads to the folder above the root, so "escape/outside.txt" leaves the root
    // without a ".." in its text. Only following the link shows where it ends.
    fs::create_directory_symlink(base_, base_ / "root/escape");
    fs::create_symlink(base_ / "root/assets/a.xml", base_ / "root/inner-link.xml");
    // The trailing slash is part of the root's form here: a case below appends "assets/a.xml"
    // straight to it.
    root_ = (base_ / "root").string() + "/";
  }
  test::TempFolder folder_;
  // Must stay below `folder_`, as members are initialised in the order they are declared and this
  // one reads it.
  fs::path base_ = folder_.path();
  std::string root_;
};
}  // namespace

TEST_F(PackagedFilesTest, ResolvesUnderTheRootOnly) {
  // `found` means that a path came back, not that the file exists; `refused` marks a URL that is
  // turned down, which an empty one is not.
  struct Case {
    std::string url;
    bool found;
    bool refused;
  };
  // The query after "?" is dropped, and an absolute path is accepted when it lies under the root.
  // A scheme is refused even with one slash, while "httpdocs" is a plain folder name. The explicit
  // length 15 keeps the zero byte in the string: 12 characters, the zero, then "/x".
  const Case cases[] = {
      {"assets/a.xml", true, false},
      {"assets/a.xml?v=0.0", true, false},
      {"assets/a.xml?lang=en&v=0.0", true, false},
      {"./assets//a.xml", true, false},
      {"inner-link.xml", true, false},
      {root_ + "assets/a.xml", true, false},
      {"assets/missing.xml", true, false},  // resolves; the read then fails
      {"../outside.txt", false, true},
      {"assets/../../outside.txt", false, true},
      {"escape/outside.txt", false, true},
      {(base_ / "outside.txt").string(), false, true},
      {"/etc/hostname", false, true},
      {"http://example.com/a.xml", false, true},
      {"https://example.com/a.xml", false, true},
      {"file:///etc/hostname", false, true},
      {"http:/example.com/a.xml", false, true},
      {"httpdocs/a.xml", true, false},
      {std::string("assets/a.xml\0/x", 15), false, true},
      {"", false, false},
  };
  for (const auto& c : cases) {
    const auto resolved = PackagedFiles::resolve(root_, c.url);
    EXPECT_EQ(!resolved.path.empty(), c.found) << c.url << ": " << resolved.error;
    EXPECT_EQ(resolved.refused, c.refused) << c.url;
  }
}

TEST_F(PackagedFilesTest, LoaderReportsOnALaterTurnAndNotAfterClosing) {
  test::TestRuntime rt;
  rt.runtime().setAssetsRoot(root_);
  std::vector<std::string> seen;
  auto make = [&] {
    return std::make_unique<PackagedFileLoader>(
        [&](std::size_t loaded, std::size_t total) {
          seen.push_back("progress " + std::to_string(loaded) + "/" + std::to_string(total));
        },
        [&](std::vector<std::uint8_t> bytes) { seen.push_back("complete " + std::string(bytes.begin(), bytes.end())); },
        [&](PackagedFileLoader::Failure failure, const std::string&) {
          seen.push_back(failure == PackagedFileLoader::Failure::SecurityError ? "security" : "io");
        });
  };
  auto loader = make();
  loader->load("assets/a.xml?v=0.0");
  // Even for a file that is there, `load` calls nothing back itself, so a caller can finish
  // setting up first.
  EXPECT_TRUE(seen.empty());
  rt.turn();
  EXPECT_EQ(seen, (std::vector<std::string>{"progress 4/4", "complete <a/>"}));

  seen.clear();
  auto closed = make();
  closed->load("assets/a.xml");
  closed->close();
  auto dropped = make();
  dropped->load("assets/a.xml");
  // Destroying a loader before the turn silences it just as `close` does.
  dropped.reset();
  auto missing = make();
  missing->load("assets/none.xml");
  auto outside = make();
  outside->load("../outside.txt");
  rt.turn();
  // Four loads were started, and the two still open report in the order in which they were
  // started.
  EXPECT_EQ(seen, (std::vector<std::string>{"io", "security"}));
}

TEST(ImageDecoder, DecodesPicturesToRgbaAndRefusesOtherBytes) {
  std::ifstream in(ZANDLE_TEST_PNG, std::ios::binary);
  // The extra brackets around the first argument keep this from being parsed as a function
  // declaration.
  const std::vector<std::uint8_t> png((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const auto bitmap = ImageDecoder::decode(png);
  ASSERT_TRUE(bitmap);
  EXPECT_EQ(bitmap->width, 2);
  EXPECT_EQ(bitmap->height, 2);
  // Four bytes a pixel, row by row: red, half-clear green, blue and fully clear white. White keeps
  // 255 in its colours at alpha 0, so colours are not multiplied by alpha.
  const std::vector<std::uint8_t> expected = {255, 0, 0, 255, 0, 255, 0, 128, 0, 0, 255, 255, 255, 255, 255, 0};
  EXPECT_EQ(bitmap->pixels, expected);

  std::string why;
  const std::vector<std::uint8_t> junk = {'n', 'o', 't', ' ', 'a', ' ', 'p', 'i', 'c'};
  EXPECT_FALSE(ImageDecoder::decode(junk, &why));
  EXPECT_FALSE(why.empty());
  // The first 40 bytes hold the whole PNG signature and header, 33 bytes, but no complete pixel
  // data, so a right-looking start is not enough.
  EXPECT_FALSE(ImageDecoder::decode(std::vector<std::uint8_t>(png.begin(), png.begin() + 40)));
}
