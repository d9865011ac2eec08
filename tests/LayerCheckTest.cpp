// The table of layers in docs/architecture.md, checked: a file may include its own layer and the ones below.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Lowest first. The libraries under src/core other than the application's top are one layer.
enum Layer { kBase = 0, kDisplay, kCore, kXelor, kServices, kCoreApp, kGame, kUi, kApp };

// Indexed by the enum's value, so a new layer needs its name at the same position in this array.
const char* layerName(Layer layer) {
  static const char* names[] = {
      "platform/util/setting", "display", "core", "xelor", "core services", "core_app", "game", "ui", "app"};
  return names[layer];
}

// Searching backwards from position 0 can match only at the start, so the rest of the text is not
// scanned.
bool startsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

// The layer of a path relative to src/, or none for a path outside the table.
std::optional<Layer> layerOf(const std::string& path) {
  // The closing slash in each prefix keeps a folder such as "utility/" from matching "util/".
  if (startsWith(path, "platform/") || startsWith(path, "util/") || startsWith(path, "setting/")) return kBase;
  if (startsWith(path, "display/")) return kDisplay;
  if (startsWith(path, "xelor/")) return kXelor;
  // The named core folders must be tested before the general "core/" case below, which would
  // otherwise class "core/game/BaseGame.h" as a service.
  if (startsWith(path, "core/app/") || startsWith(path, "core/game/")) return kCoreApp;
  if (startsWith(path, "core/common/") || startsWith(path, "core/modules/")) return kCore;
  // The search starts at 5, just past "core/". In "core/IService.h" no further slash follows,
  // giving kCore; in "core/eventbus/EventBus.h" one is found at 13, giving kServices.
  if (startsWith(path, "core/")) {
    // Files straight in core/ are the context and IService; every other folder is a service library.
    return path.find('/', 5) == std::string::npos ? kCore : kServices;
  }
  if (startsWith(path, "game/")) return kGame;
  if (startsWith(path, "ui/")) return kUi;
  if (startsWith(path, "app/")) return kApp;
  return std::nullopt;
}

// The controller listens to screen events: the game may include this one header of the GUI.
bool allowedException(const std::string& from, const std::string& included) {
  // The includer is matched by folder but the header by its full path, so other GUI headers remain
  // forbidden to the game.
  return startsWith(from, "game/") && included == "ui/guimanager/GuiEvent.h";
}

struct Violation {
  std::string file;
  int line;
  std::string included;
};

// Gives a text only for a forbidden include. Equal layers pass, and so does a path without a layer
// on either side. For "core/eventbus/EventBus.h" including "core/app/Application.h", the layers
// are 4 and 5, and the result is "core services includes core_app".
std::optional<std::string> upwardReason(const std::string& from, const std::string& included) {
  auto fromLayer = layerOf(from);
  auto includedLayer = layerOf(included);
  if (!fromLayer || !includedLayer || *includedLayer <= *fromLayer) return std::nullopt;
  if (allowedException(from, included)) return std::nullopt;
  return std::string(layerName(*fromLayer)) + " includes " + layerName(*includedLayer);
}

TEST(LayerTable, PlacesEachFolder) {
  struct Case {
    const char* path;
    std::optional<Layer> layer;
  } cases[] = {
      {"platform/Runtime.h", kBase},
      {"platform/store/ILocalStore.h", kBase},
      {"util/Dictionary.h", kBase},
      {"setting/GameSettings.h", kBase},
      {"display/Sprite.h", kDisplay},
      {"core/IService.h", kCore},
      {"core/ApplicationContext.cpp", kCore},
      {"core/modules/IModule.h", kCore},
      {"core/common/Logger.h", kCore},
      {"xelor/XLInfo.h", kXelor},
      {"core/eventbus/ITovEventBus.h", kServices},
      {"core/assets/fileManager/IFileManager.h", kServices},
      {"core/app/Application.h", kCoreApp},
      {"core/app/preloader/ApplicationPreloadManager.h", kCoreApp},
      {"core/game/BaseGame.h", kCoreApp},
      {"game/Game.h", kGame},
      {"ui/adrequester/AdRequester.h", kUi},
      {"app/main.cpp", kApp},
      {"SDL.h", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(layerOf(c.path), c.layer) << c.path;
}

// Checks only whether a reason is given, so the wording of the reason can change freely.
TEST(LayerTable, FlagsOnlyIncludesThatPointUp) {
  struct Case {
    const char* from;
    const char* included;
    bool flagged;
  } cases[] = {
      {"core/modules/IModule.h", "core/IService.h", false},
      {"core/eventbus/EventBus.h", "core/poolmanager/Pool.h", false},  // services are one layer
      {"core/app/ApplicationConfigurator.cpp", "xelor/XLInfo.h", false},
      {"core/analytic/Analytics.cpp", "xelor/XLInfo.h", false},
      {"game/Game.h", "core/game/BaseGame.h", false},
      {"game/Controller.cpp", "ui/guimanager/GuiEvent.h", false},  // the one exception
      {"core/ApplicationContext.cpp", "core/assets/fileManager/IFileManager.h", true},
      {"core/eventbus/EventBus.h", "core/app/Application.h", true},
      {"platform/Runtime.h", "display/Sprite.h", true},
      {"xelor/XLInfo.h", "core/storage/IStorageManager.h", true},
      {"game/Game.h", "ui/guimanager/GuiManager.h", true},
      {"core/app/Application.h", "ui/guimanager/GuiEvent.h", true},  // the exception is the game's only
      {"ui/Screen.h", "app/AndroidApplicationView.h", true},
  };
  for (const auto& c : cases) EXPECT_EQ(upwardReason(c.from, c.included).has_value(), c.flagged) << c.from;
}

TEST(LayerCheck, NoIncludeUnderSrcPointsUp) {
  const fs::path src = fs::path(ZANDLE_SOURCE_DIR) / "src";
  // Stops the test here, because the directory iterator below would throw on a missing folder.
  ASSERT_TRUE(fs::is_directory(src));
  // Only quoted includes match, not those in angle brackets, and the anchor leaves out lines that
  // begin with "//". The "re" delimiter is needed because the pattern itself contains a
  // parenthesis followed by a quote, which would end a plain raw string.
  const std::regex include(R"re(^\s*#\s*include\s*"([^"]+)")re");
  int filesRead = 0;
  std::vector<std::string> failures;
  for (const auto& entry : fs::recursive_directory_iterator(src)) {
    const auto ext = entry.path().extension();
    if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
    // Made relative to src with forward slashes on every platform, the form that the prefixes in
    // layerOf expect.
    const std::string from = fs::relative(entry.path(), src).generic_string();
    std::ifstream in(entry.path());
    std::string line;
    int number = 0;
    ++filesRead;
    while (std::getline(in, line)) {
      // Counted before the include test, so lines without an include are numbered too and the
      // first line is 1.
      ++number;
      std::smatch match;
      if (!std::regex_search(line, match, include)) continue;
      // The path is taken as written: an include of a bare neighbouring file name has no layer and
      // passes.
      if (auto reason = upwardReason(from, match[1].str())) {
        // Violations are gathered so that one run reports them all instead of stopping at the
        // first.
        failures.push_back("src/" + from + ":" + std::to_string(number) + ": " + match[1].str() + " (" + *reason + ")");
      }
    }
  }
  // Guards against an empty pass: a walk that found few or no sources would otherwise succeed with
  // nothing checked.
  EXPECT_GT(filesRead, 100);
  for (const auto& failure : failures) ADD_FAILURE() << failure;
}

}  // namespace
