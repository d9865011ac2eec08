#pragma once

#include <istream>
#include <string>
#include <vector>

namespace zandle::tools::driver {

// One line of a driver script. Coordinates are stage pixels.
struct ScriptCommand {
  enum class Kind { Wait, Frames, Down, Move, Up, Tap, Key, Deactivate, Activate, Shot, Quit, Sound };

  Kind kind;
  double x = 0, y = 0;
  // Milliseconds for `wait`, frames for `frames`.
  double amount = 0;
  // The key's code for `key`.
  int keyCode = 0;
  // The path for `shot`, the sound's id for `sound`.
  std::string path;
  int line = 0;
  std::string source;
};

// Reads a whole script: one command a line; blank lines and lines starting with "#" are skipped.
// Throws `UsageError` naming the script and line.
std::vector<ScriptCommand> parseScript(std::istream& input, const std::string& name);

}  // namespace zandle::tools::driver
