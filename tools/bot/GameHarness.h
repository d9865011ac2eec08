#pragma once

#include <cstdint>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

namespace zandle::platform {
class Runtime;
class ManualClock;
enum class TouchPhase;
}  // namespace zandle::platform
namespace zandle::app {
class AndroidApplicationStarter;
}
namespace zandle::game {
class IBoard;
}
namespace zandle::tools::driver {
class DriverBackend;
}

namespace zandle::tools::bot {

// The real application booted headless on the manual clock, as the driver boots it, for programs that
// play it: frames, touches through the same input path as a window's, and a look at the GUI state,
// the board model and the buttons on screen. The application's log lines can go to a file.
class GameHarness {
 public:
  struct Options {
    std::optional<std::string> assets;  // default: data/ beside the executable
    std::optional<std::string> data;    // the stores go to DATA/zandle/
    std::optional<std::string> log;     // appended to
    std::optional<std::uint64_t> seed;
    int width = 682;
    int height = 1024;
    double frameMs = 1000.0 / 60;
  };

  explicit GameHarness(Options options);
  ~GameHarness();
  GameHarness(const GameHarness&) = delete;
  GameHarness& operator=(const GameHarness&) = delete;

  // False once the application raised, quit or a soft fault was logged.
  bool frame();
  bool framesFor(double milliseconds);
  // One touch phase at output pixels X, Y, delivered at the next frame's poll, then that frame.
  bool down(double x, double y);
  bool move(double x, double y);
  bool up(double x, double y);
  bool tap(double x, double y) { return down(x, y) && up(x, y); }

  // The last "newState=" the GUI state machine logged, without its prefix ("showGoal"); "" before any.
  const std::string& guiState() const { return guiState_; }
  // The board model of the running game, once there is one.
  std::shared_ptr<game::IBoard> board() const;
  // The centre, in output pixels, of the topmost visible, enabled button of that name that a touch at its
  // centre would reach; false when there is none.
  bool buttonCentre(const std::string& name, double& x, double& y) const;
  // The centre of the tile's view in output pixels; false when it has none.
  bool tileCentre(int column, int row, double& x, double& y) const;

  // The first fatal error or soft fault, "" while there is none.
  const std::string& failure() const { return failure_; }
  platform::Runtime& runtime() { return *runtime_; }
  long frames() const;
  double now() const;
  // The resident memory of this process now, in kB.
  static long residentKb();
  void writeLine(const std::string& line);

 private:
  // One touch phase at x, y, delivered at the next frame's poll; then that frame.
  bool touch(platform::TouchPhase phase, double x, double y);

  Options options_;
  std::unique_ptr<platform::Runtime> runtime_;
  platform::ManualClock* clock_ = nullptr;
  driver::DriverBackend* backend_ = nullptr;
  std::shared_ptr<app::AndroidApplicationStarter> starter_;
  std::unique_ptr<std::ofstream> log_;
  std::string guiState_;
  std::string failure_;
};

}  // namespace zandle::tools::bot
