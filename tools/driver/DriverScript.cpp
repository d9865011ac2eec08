/*
 * Turns script text into a list of commands, led by a table that gives each word its kind and the
 * shape of its arguments. A line is split at white space, looked up, checked for its number of
 * arguments and then converted by shape. The first bad line throws, so a caller gets the whole
 * script or nothing. A new command with an existing shape needs no new parsing branch, only its
 * kind and a table row.
 */
#include "tools/driver/DriverScript.h"

#include <SDL.h>

#include <charconv>
#include <cmath>
#include <sstream>

#include "tools/driver/DriverOptions.h"

namespace zandle::tools::driver {
namespace {

struct Syntax {
  const char* word;
  ScriptCommand::Kind kind;
  const char* arguments;  // "n": a number, "xy": two coordinates, "key", "path", "": none
};

constexpr Syntax SYNTAX[] = {
    {"wait", ScriptCommand::Kind::Wait, "n"},        {"frames", ScriptCommand::Kind::Frames, "n"},
    {"down", ScriptCommand::Kind::Down, "xy"},       {"move", ScriptCommand::Kind::Move, "xy"},
    {"up", ScriptCommand::Kind::Up, "xy"},           {"tap", ScriptCommand::Kind::Tap, "xy"},
    {"key", ScriptCommand::Kind::Key, "key"},        {"deactivate", ScriptCommand::Kind::Deactivate, ""},
    {"activate", ScriptCommand::Kind::Activate, ""}, {"shot", ScriptCommand::Kind::Shot, "path"},
    {"quit", ScriptCommand::Kind::Quit, ""},         {"sound", ScriptCommand::Kind::Sound, "path"},
};

// "1.5" passes and "1.5px" fails the end check. The finite test is needed because the conversion
// also accepts "inf" and "nan".
bool parseNumber(const std::string& text, double& value) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size() && std::isfinite(value);
}

}  // namespace

std::vector<ScriptCommand> parseScript(std::istream& input, const std::string& name) {
  std::vector<ScriptCommand> commands;
  std::string text;
  int lineNumber = 0;
  while (std::getline(input, text)) {
    ++lineNumber;
    // Reading a line removes only the newline, so a file with Windows line ends still carries a
    // carriage return here.
    if (!text.empty() && text.back() == '\r') text.pop_back();
    std::istringstream words(text);
    std::vector<std::string> parts;
    for (std::string word; words >> word;) parts.push_back(word);
    if (parts.empty() || parts[0][0] == '#') continue;
    // Does not return. The code after each call relies on that, first of all for `syntax` not
    // being null.
    auto fail = [&](const std::string& why) {
      throw UsageError(name + ":" + std::to_string(lineNumber) + ": " + why + ": " + text);
    };

    const Syntax* syntax = nullptr;
    for (const auto& candidate : SYNTAX)
      if (parts[0] == candidate.word) syntax = &candidate;
    if (!syntax) fail("unknown command");
    ScriptCommand command{};
    command.kind = syntax->kind;
    command.line = lineNumber;
    // At least one word was found, so the search succeeds and the cut cannot throw.
    command.source = text.substr(text.find_first_not_of(" \t"));
    const std::string arguments = syntax->arguments;
    const std::size_t wanted = arguments == "xy" ? 2 : arguments.empty() ? 0 : 1;
    // "tap 10 20" has three parts, two wanted plus the word. Since the split is at white space, a
    // path or key name with a space in it counts as several arguments and is refused.
    if (parts.size() != wanted + 1) fail("wants " + std::to_string(wanted) + " argument(s)");

    if (arguments == "n") {
      if (!parseNumber(parts[1], command.amount) || command.amount < 0) fail("wants a number of 0 or more");
      // "3" and "3.0" pass, "2.5" does not.
      if (command.kind == ScriptCommand::Kind::Frames && command.amount != std::floor(command.amount))
        fail("wants a whole number of frames");
    } else if (arguments == "xy") {
      if (!parseNumber(parts[1], command.x) || !parseNumber(parts[2], command.y)) fail("wants two coordinates");
    } else if (arguments == "key") {
      command.keyCode = static_cast<int>(SDL_GetKeyFromName(parts[1].c_str()));
      if (command.keyCode == SDLK_UNKNOWN) fail("unknown key name");
    } else if (arguments == "path") {
      command.path = parts[1];
    }
    commands.push_back(std::move(command));
  }
  return commands;
}

}  // namespace zandle::tools::driver
