#pragma once

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "tools/driver/DriverOptions.h"
#include "tools/driver/DriverScript.h"

namespace zandle::platform {
class Runtime;
class ManualClock;
}  // namespace zandle::platform

namespace zandle::tools::driver {

class DriverBackend;

// Boots the real application headless, runs the frames and the script, and writes the screenshot.
class Driver {
 public:
  static constexpr int EXIT_OK = 0;
  static constexpr int EXIT_RAISED = 1;
  static constexpr int EXIT_USAGE = 2;
  static constexpr int EXIT_COMMAND_FAILED = 3;
  static constexpr int EXIT_INTERRUPTED = 4;

  explicit Driver(DriverOptions options);
  ~Driver();

  // The exit code; `failure()` says why when it is not 0.
  int run();
  const std::string& failure() const { return failure_; }

 private:
  int execute(std::vector<ScriptCommand> script);
  int runCommand(const ScriptCommand& command);
  // One turn of the loop; false once the run has to stop.
  bool frame();
  bool framesFor(double milliseconds);
  // Frames until a touch at the point would reach an enabled button; logs the frame and the time.
  void runUntilTouchable(double x, double y);
  bool touchReachesButton(double x, double y) const;
  void writeLine(const std::string& line);
  // The last line: the seconds mixed and the peak.
  void writeAudioSummary();
  int fail(int code, const std::string& why);

  DriverOptions options_;
  std::ofstream log_;
  std::unique_ptr<platform::Runtime> runtime_;
  platform::ManualClock* manualClock_ = nullptr;
  DriverBackend* backend_ = nullptr;
  std::string lastFatal_;
  std::string failure_;
  int status_ = EXIT_OK;
  bool quit_ = false;
};

}  // namespace zandle::tools::driver
