#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/storage/StorageManagerLocalStore.h"
#include "support/TempFolder.h"
#include "tools/driver/DriverOptions.h"
#include "tools/driver/DriverScript.h"

using namespace zandle::tools::driver;
namespace fs = std::filesystem;

namespace {

std::vector<ScriptCommand> parse(const std::string& text) {
  std::istringstream input(text);
  return parseScript(input, "s.txt");
}

std::string readFile(const fs::path& path) {
  std::ifstream input(path);
  std::stringstream text;
  text << input.rdbuf();
  return text.str();
}

// A scratch folder per test, removed afterwards.
class DriverRun : public ::testing::Test {
 protected:
  int runDriver(const std::string& arguments, const std::string& script = "") {
    if (!script.empty()) std::ofstream(dir_ / "script.txt") << script;
    const std::string command = std::string(ZANDLE_DRIVER_PATH) + " --data " + (dir_ / "store").string() +
                                // Analytics to a closed port on this machine, never to the build's host.
                                " --analytics-url http://127.0.0.1:1/ " + arguments + " 2>" +
                                (dir_ / "stderr.txt").string();
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  zandle::test::TempFolder folder_;
  fs::path dir_ = folder_.path();
};

}  // namespace

TEST(DriverOptions, ParsesEveryOptionAndRejectsMistakes) {
  const auto options =
      DriverOptions::parse({"--assets", "a", "--size", "720x1280", "--data", "d", "--real-clock", "--frames", "60",
                            "--script", "s", "--screenshot", "p.png", "--log", "l", "--audio-out", "mix.wav"});
  EXPECT_EQ(options.assets, "a");
  EXPECT_EQ(options.width, 720);
  EXPECT_EQ(options.height, 1280);
  EXPECT_EQ(options.data, "d");
  EXPECT_TRUE(options.realClock);
  EXPECT_EQ(options.frames, 60);
  EXPECT_EQ(options.script, "s");
  EXPECT_EQ(options.screenshot, "p.png");
  EXPECT_EQ(options.log, "l");
  EXPECT_EQ(options.audioOut, "mix.wav");
  EXPECT_EQ(DriverOptions::parse({"--until-touch", "340", "770"}).untilTouch, std::make_pair(340.0, 770.0));

  const auto defaults = DriverOptions::parse({});
  EXPECT_EQ(defaults.width, 682);
  EXPECT_EQ(defaults.height, 1024);
  EXPECT_FALSE(defaults.realClock);
  EXPECT_EQ(defaults.frames, 0);

  const std::vector<std::vector<std::string>> bad = {
      {"--frames"},       {"--frames", "-1"},       {"--frames", "ten"},    {"--size", "720"},
      {"--size", "0x10"}, {"--size", "720x1280x3"}, {"--size", "99999x10"}, {"--bogus"},
      {"--until-touch", "340"}, {"--until-touch", "340", "-1"}};
  for (const auto& arguments : bad) EXPECT_THROW(DriverOptions::parse(arguments), UsageError) << arguments[0];
}

TEST(DriverOptions, AnalyticsUrlIsHttpsOrPlainHttpToThisMachine) {
  EXPECT_EQ(DriverOptions::parse({"--analytics-url", "http://127.0.0.1:5000"}).analyticsUrl, "http://127.0.0.1:5000/");
  EXPECT_EQ(DriverOptions::parse({"--analytics-url", "https://collector.example/"}).analyticsUrl,
            "https://collector.example/");
  EXPECT_EQ(DriverOptions::parse({"--analytics-url", "http://localhost:8/a/"}).analyticsUrl, "http://localhost:8/a/");
  EXPECT_FALSE(DriverOptions::parse({}).analyticsUrl);
  for (const char* refused :
       {"http://collector.example/", "http://localhost:1@collector.example/", "ftp://127.0.0.1/", "127.0.0.1:5000", ""})
    EXPECT_THROW(DriverOptions::parse({"--analytics-url", refused}), UsageError) << refused;
}

TEST(DriverScript, ParsesEachCommand) {
  const auto commands = parse(
      "# a comment\n\nwait 250\nframes 3\ndown 10 20\nmove 11.5 21\nup 12 22\ntap 5 6\nkey Escape\n"
      "deactivate\nactivate\nshot a.png\r\nquit\nsound buttonClick\n");
  using Kind = ScriptCommand::Kind;
  const std::vector<Kind> kinds = {Kind::Wait, Kind::Frames,     Kind::Down,     Kind::Move, Kind::Up,   Kind::Tap,
                                   Kind::Key,  Kind::Deactivate, Kind::Activate, Kind::Shot, Kind::Quit, Kind::Sound};
  ASSERT_EQ(commands.size(), kinds.size());
  for (std::size_t i = 0; i < kinds.size(); ++i) EXPECT_EQ(commands[i].kind, kinds[i]) << i;
  EXPECT_EQ(commands[0].amount, 250);
  EXPECT_EQ(commands[0].line, 3);
  EXPECT_EQ(commands[1].amount, 3);
  EXPECT_EQ(commands[3].x, 11.5);
  EXPECT_EQ(commands[3].y, 21);
  EXPECT_EQ(commands[6].keyCode, SDLK_ESCAPE);
  EXPECT_EQ(commands[9].path, "a.png");
  EXPECT_EQ(commands[9].source, "shot a.png");
  EXPECT_EQ(commands[11].path, "buttonClick");
}

TEST(DriverScript, RejectsMalformedLinesNamingThem) {
  const std::vector<std::string> bad = {"jump 1 2",  "wait",     "wait -5",       "wait soon", "frames 1.5", "tap 1",
                                        "tap 1 2 3", "down x 2", "key NoSuchKey", "quit now",  "shot",       "sound"};
  for (const auto& line : bad) {
    try {
      parse("frames 1\n" + line + "\n");
      ADD_FAILURE() << line;
    } catch (const UsageError& error) {
      EXPECT_EQ(std::string(error.what()).rfind("s.txt:2: ", 0), 0u) << error.what();
    }
  }
}

TEST_F(DriverRun, RunsTheScriptLogsEachCommandAndWritesScreenshots) {
  const int code = runDriver(
      "--size 360x640 --frames 10 --script " + (dir_ / "script.txt").string() + " --log " +
          (dir_ / "log.txt").string() + " --screenshot " + (dir_ / "end.png").string(),
      "wait 100\ntap 10 10\nkey Escape\ndeactivate\nactivate\nshot " + (dir_ / "mid.png").string() + "\nframes 2\n");
  ASSERT_EQ(code, 0) << readFile(dir_ / "stderr.txt");
  const std::string log = readFile(dir_ / "log.txt");
  EXPECT_NE(log.find("--- Game is starting now ---"), std::string::npos);
  // 10 frames, then 100 ms is 6 frames of 1000/60 ms.
  EXPECT_NE(log.find("frame 10 t=166.667: wait 100\n"), std::string::npos) << log;
  EXPECT_NE(log.find("frame 16 t=266.667: tap 10 10\n"), std::string::npos) << log;
  EXPECT_NE(log.find("frame 18 t=300.000: key Escape\n"), std::string::npos) << log;
  for (const char* name : {"mid.png", "end.png"}) {
    SDL_Surface* picture = IMG_Load((dir_ / name).c_str());
    ASSERT_NE(picture, nullptr) << name;
    EXPECT_EQ(picture->w, 360);
    EXPECT_EQ(picture->h, 640);
    SDL_FreeSurface(picture);
  }
}

TEST_F(DriverRun, PlaysSoundsByIdAndWritesTheClockedMix) {
  const auto wav = dir_ / "mix.wav";
  const int code = runDriver("--frames 30 --script " + (dir_ / "script.txt").string() + " --log " +
                                 (dir_ / "log.txt").string() + " --audio-out " + wav.string(),
                             "sound buttonClick\nwait 1000\n");
  ASSERT_EQ(code, 0) << readFile(dir_ / "stderr.txt");
  const std::string log = readFile(dir_ / "log.txt");
  EXPECT_EQ(log.rfind("Audio: clocked device", 0), 0u) << log;
  EXPECT_TRUE(log.find("sound buttonClick: a channel plays\n") != std::string::npos ||
              log.find("sound buttonClick: no channel\n") != std::string::npos)
      << log;
  // 30 frames, one for the sound and 60 for the wait: 91 frames of 1000/60 ms.
  EXPECT_NE(log.find("audio: 1.517 s mixed, peak "), std::string::npos) << log;
  EXPECT_EQ(log.back(), '\n');
  EXPECT_EQ(log.substr(log.rfind("audio: ")).find(" dBFS\n"), log.substr(log.rfind("audio: ")).size() - 6);
  EXPECT_EQ(fs::file_size(wav), 44u + 4u * 66885u);
}

TEST_F(DriverRun, ExitsNonZeroWithTheReason) {
  EXPECT_EQ(runDriver("--script " + (dir_ / "script.txt").string(), "frames 1\nfly 2\n"), 2);
  EXPECT_NE(readFile(dir_ / "stderr.txt").find("script.txt:2: unknown command"), std::string::npos);
  EXPECT_EQ(runDriver("--script " + (dir_ / "missing.txt").string()), 2);
  EXPECT_EQ(runDriver("--assets " + (dir_ / "none").string()), 2);
  EXPECT_EQ(runDriver("--frames 2 --screenshot " + (dir_ / "no/such/folder/x.png").string()), 3);
  EXPECT_NE(readFile(dir_ / "stderr.txt").find("cannot write"), std::string::npos);
  EXPECT_EQ(runDriver("--real-clock --frames 3"), 0);
  // Quitting from the script ends it early and well.
  EXPECT_EQ(runDriver("--script " + (dir_ / "script.txt").string(), "frames 3\nquit\nfly\n"), 2);
  EXPECT_EQ(runDriver("--script " + (dir_ / "script.txt").string(), "frames 3\nquit\nframes 3\n"), 0);
}

// The start ends at the first frame whose Play button takes a touch, which a real touch then presses.
TEST_F(DriverRun, UntilTouchEndsTheRunAtTheFirstFrameThePlayButtonTakesATouch) {
  ASSERT_EQ(runDriver("--until-touch 340 770 --script " + (dir_ / "script.txt").string() + " --log " +
                          (dir_ / "log.txt").string(),
                      "tap 340 770\n"),
            0)
      << readFile(dir_ / "stderr.txt");
  const std::string log = readFile(dir_ / "log.txt");
  const auto at = log.find("touchable: 340 770 at frame ");
  ASSERT_NE(at, std::string::npos) << log;
  EXPECT_NE(log.find("monotonic ", at), std::string::npos);
  // The intro is up by then and the script is not run.
  EXPECT_LT(log.find("newState=guiManager.fsm.state.showGameStart"), at);
  EXPECT_EQ(log.find("tap 340 770"), std::string::npos);
}

// The shipped set-up: no file for the configured "en-EN", so one failed round, then en-US alone.
TEST_F(DriverRun, LocalisationLoadsTheShippedTextsAtStartUp) {
  ASSERT_EQ(runDriver("--frames 30 --log " + (dir_ / "log.txt").string()), 0) << readFile(dir_ / "stderr.txt");
  const std::string log = readFile(dir_ / "log.txt");
  const auto missing = log.find("Can't find locale file");
  ASSERT_NE(missing, std::string::npos) << log;
  EXPECT_EQ(log.find("Can't find locale file", missing + 1), std::string::npos) << "once";
  const auto initialized = log.find("Module LocalizationModule initialized.");
  EXPECT_NE(initialized, std::string::npos) << log;
  EXPECT_GT(initialized, missing);
  EXPECT_EQ(log.find("Module LocalizationModule initialized with errors"), std::string::npos);
}

namespace {

// One pixel of a picture file as 0xRRGGBB.
unsigned pixelOf(SDL_Surface* picture, int x, int y) {
  Uint8 r = 0, g = 0, b = 0;
  const auto* row = static_cast<const Uint8*>(picture->pixels) + y * picture->pitch;
  SDL_GetRGB(*reinterpret_cast<const Uint32*>(row + x * picture->format->BytesPerPixel), picture->format, &r, &g, &b);
  return (unsigned(r) << 16) | (unsigned(g) << 8) | b;
}

enum class Screen { Black, Splash, Loading, Other };

// At 1080x1920: the splash is white at the corner; the loading screen is the blue background with the
// bar's filled part orange at its left end and the cover dark at its right end.
Screen screenOf(SDL_Surface* picture) {
  const unsigned corner = pixelOf(picture, 10, 10), barLeft = pixelOf(picture, 150, 1100),
                 barRight = pixelOf(picture, 930, 1100);
  const auto r = [](unsigned c) { return int(c >> 16); };
  const auto g = [](unsigned c) { return int((c >> 8) & 255); };
  const auto b = [](unsigned c) { return int(c & 255); };
  // The game: black around the board.
  if (corner == 0 && pixelOf(picture, 1070, 1910) == 0) return Screen::Black;
  if (r(corner) > 200 && g(corner) > 200 && b(corner) > 200) return Screen::Splash;
  if (b(corner) > r(corner) + 40 && r(barLeft) > 200 && b(barLeft) < 160 && r(barRight) < 80 &&
      b(barRight) > r(barRight))
    return Screen::Loading;
  return Screen::Other;
}

}  // namespace

// Every frame from the start: the splash with the maker's mark, then the loading screen, then the game.
TEST_F(DriverRun, StartShowsTheSplashThenTheLoadingScreenThenTheGame) {
  std::string script;
  const int frames = 45;
  for (int i = 1; i <= frames; ++i)
    script += "frames 1\nshot " + (dir_ / ("f" + std::to_string(i) + ".png")).string() + "\n";
  ASSERT_EQ(runDriver("--size 1080x1920 --script " + (dir_ / "script.txt").string(), script), 0)
      << readFile(dir_ / "stderr.txt");
  std::vector<Screen> screens;
  bool markSeen = false;
  for (int i = 1; i <= frames; ++i) {
    SDL_Surface* picture = IMG_Load((dir_ / ("f" + std::to_string(i) + ".png")).c_str());
    ASSERT_NE(picture, nullptr) << i;
    screens.push_back(screenOf(picture));
    // The maker's mark fades in and out in the middle of the white.
    if (screens.back() == Screen::Splash) markSeen = markSeen || pixelOf(picture, 540, 960) != pixelOf(picture, 10, 10);
    SDL_FreeSurface(picture);
  }
  const auto first = [&](Screen screen) { return std::find(screens.begin(), screens.end(), screen) - screens.begin(); };
  const auto splash = first(Screen::Splash), loading = first(Screen::Loading);
  ASSERT_LT(splash, frames);
  ASSERT_LT(loading, frames);
  EXPECT_LT(splash, loading);
  EXPECT_TRUE(markSeen);
  // The game: its patterned background and the board.
  const auto game = std::find(screens.begin() + loading, screens.end(), Screen::Other) - screens.begin();
  ASSERT_LT(game, frames);
  EXPECT_EQ(std::count(screens.begin() + game, screens.end(), Screen::Other), frames - game);
  EXPECT_EQ(std::count(screens.begin(), screens.begin() + game, Screen::Other), 0);
}

// A packaged file taken away: the run ends with the file named, exit code 1.
TEST_F(DriverRun, AMissingPackagedFileEndsTheRunNamingIt) {
  const fs::path from = ZANDLE_TEST_ASSETS_DIR;
  for (const char* folder :
       {"assets/config", "assets/data", "assetsPlatformSpecific/config", "assetsPlatformSpecific/textures/1x"}) {
    fs::create_directories(dir_ / "tree" / folder);
    fs::copy(from / folder, dir_ / "tree" / folder, fs::copy_options::recursive);
  }
  fs::remove(dir_ / "tree/assets/config/settings.xml");
  EXPECT_EQ(runDriver("--assets " + (dir_ / "tree").string() + " --frames 120 --log " + (dir_ / "log.txt").string()),
            1);
  const std::string log = readFile(dir_ / "log.txt");
  EXPECT_NE(log.find("Preloading failed: assets/config/settings.xml"), std::string::npos) << log;
  EXPECT_EQ(log.find("--- Game instance creation started ---"), std::string::npos);
}

namespace {

// Whether two pictures of one size hold the same pixels.
// Every third pixel of the two pictures, within the rectangle [x0, x1) x [y0, y1) when one is given.
bool samePixels(const fs::path& a, const fs::path& b, int x0 = 0, int y0 = 0, int x1 = -1, int y1 = -1) {
  SDL_Surface* first = IMG_Load(a.c_str());
  SDL_Surface* second = IMG_Load(b.c_str());
  bool same = first && second && first->w == second->w && first->h == second->h;
  if (same && x1 < 0) x1 = first->w;
  if (same && y1 < 0) y1 = first->h;
  for (int y = y0; same && y < y1; y += 3) {
    for (int x = x0; same && x < x1; x += 3) same = pixelOf(first, x, y) == pixelOf(second, x, y);
  }
  if (first) SDL_FreeSurface(first);
  if (second) SDL_FreeSurface(second);
  return same;
}

}  // namespace

// A game played and quit comes back at the next start as it was; with one stored key damaged, the
// start after that names the key and deals a new board.
// From the start to a dealt level 1 at 682x1024: Play on the intro, then Begin on the goals screen.
constexpr const char* kPlayAndBegin = "frames 30\ntap 340 770\nwait 800\ntap 340 655\nwait 800\n";

TEST_F(DriverRun, AQuitGameIsResumedAndADamagedSaveGivesANewBoard) {
  // Seed 7 deals "mood" in the third row's last four cells.
  const std::string played = (dir_ / "played.png").string();
  ASSERT_EQ(
      runDriver("--seed 7 --size 682x1024 --script " + (dir_ / "script.txt").string(),
                std::string(kPlayAndBegin) +
                    "down 438 356\nmove 501 356\nmove 564 356\nmove 627 356\nup 627 356\nframes 60\nshot " + played +
                    "\nquit\n"),
      0)
      << readFile(dir_ / "stderr.txt");
  const std::string resumed = (dir_ / "resumed.png").string();
  // Play on the intro offers the saved game; Yes resumes it and the goals screen's Begin shows it.
  ASSERT_EQ(runDriver("--size 682x1024 --script " + (dir_ / "script.txt").string() + " --log " +
                          (dir_ / "log2.txt").string(),
                      "frames 30\ntap 340 770\nwait 800\ntap 220 660\nwait 800\ntap 340 655\nwait 800\nframes 60\nshot " +
                          resumed + "\n"),
            0)
      << readFile(dir_ / "stderr.txt");
  // The board as it was (the countdown and the achievement banner around it move on).
  EXPECT_TRUE(samePixels(played, resumed, 17, 190, 665, 840));
  EXPECT_EQ(readFile(dir_ / "log2.txt").find("Soft fault: The unfinished game"), std::string::npos);

  {
    zandle::core::storage::StorageManagerLocalStore store("brimholt", (dir_ / "store" / "zandle").string());
    ASSERT_EQ(store.loadData("gameplayController.hasUnfinishedSession"), nlohmann::json(true));
    store.saveData("board.currentLevel", 3);
  }
  const std::string fresh = (dir_ / "fresh.png").string();
  ASSERT_EQ(runDriver("--size 682x1024 --frames 120 --screenshot " + fresh + " --log " + (dir_ / "log3.txt").string()),
            0)
      << readFile(dir_ / "stderr.txt");
  EXPECT_NE(readFile(dir_ / "log3.txt")
                .find("Soft fault: The unfinished game was discarded: \"board.currentLevel\" does not fit the rest"),
            std::string::npos);
  EXPECT_FALSE(samePixels(played, fresh, 17, 190, 665, 840));
}
