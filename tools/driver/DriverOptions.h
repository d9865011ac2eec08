/*
 * Describes one run of the driver as plain data, with the help text and the parser that fills it.
 * An empty optional means the option was not given, and the other members start at their defaults,
 * so a default object stands for a run without arguments. Command line and script errors share one
 * exception type, so a caller can treat both alike.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace zandle::tools::driver {

// A malformed command line or script; the driver exits with code 2 and this message.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct DriverOptions {
  // Printed for --help and after a usage error. The defaults and ranges quoted here are typed by
  // hand, so they have to be changed together with the initialisers below and the limits in
  // `parse`.
  static constexpr const char* USAGE =
      "usage: zandle-driver [--assets DIR] [--size WxH] [--data DIR] [--real-clock] [--frames N]\n"
      "                     [--script FILE] [--screenshot PATH] [--log PATH] [--audio-out PATH]\n"
      "                     [--seed N] [--analytics-url URL] [--until-touch X Y]\n"
      "  --assets DIR       the baked assets root (default: data/ beside the executable)\n"
      "  --size WxH         the stage in pixels (default 682x1024)\n"
      "  --data DIR         where the local stores are kept (in DIR/zandle/)\n"
      "  --real-clock       the real clock at 60 frames a second and the sound card (default: a\n"
      "                     manual clock, 1000/60 ms a frame, and the mix on that clock)\n"
      "  --frames N         frames to run after start, before the script (default 0)\n"
      "  --script FILE      commands to replay, one a line (see tools/driver/README.md)\n"
      "  --screenshot PATH  a PNG of the last frame, written at the end\n"
      "  --log PATH         the application's trace lines and one line per command\n"
      "  --audio-out PATH   the mix on the clock as a 16-bit stereo WAV file\n"
      "  --seed N           the boards' letters depend on N alone (0 to 2147483647)\n"
      "  --analytics-url URL  the analytics service's base URL in place of the build's: https, or\n"
      "                     plain http to this machine only (127.x, localhost, [::1])\n"
      "  --until-touch X Y  runs frames from the start until a touch at X, Y would reach an enabled\n"
      "                     button, logs \"touchable: ...\" and ends the run there (no script)\n"
      "exit codes: 0 the script ran to its end; 1 the application raised an error; 2 bad options or\n"
      "script; 3 a command failed (a screenshot could not be written); 4 interrupted by a signal\n";

  std::optional<std::string> assets;
  // The parser accepts 1 to 8192 for either side.
  int width = 682;
  int height = 1024;
  std::optional<std::string> data;
  bool realClock = false;
  // The parser stops at 100000000, which fits even a 32-bit long.
  long frames = 0;
  std::optional<std::string> script;
  std::optional<std::string> screenshot;
  std::optional<std::string> log;
  std::optional<std::string> audioOut;
  // Seed 0 is a valid choice and differs from no seed. The parser accepts no more than 2147483647,
  // although the type could hold more.
  std::optional<std::uint64_t> seed;
  // Ends with "/".
  std::optional<std::string> analyticsUrl;
  // The run ends at the first frame after which a touch here would reach an enabled button.
  std::optional<std::pair<double, double>> untilTouch;
  // Does not end the parsing: a bad option after --help still throws.
  bool help = false;

  // The arguments after the program's name; throws `UsageError`.
  static DriverOptions parse(const std::vector<std::string>& arguments);
};

}  // namespace zandle::tools::driver
