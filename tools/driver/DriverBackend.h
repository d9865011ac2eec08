#pragma once

#include <SDL.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/HeadlessBackend.h"

namespace zandle::tools::driver {

// The headless backend with a queue of input: what the script does reaches the application at the
// poll of the next turn, as a window's events would. On the real clock it keeps to 60 frames a second.
class DriverBackend : public platform::HeadlessBackend {
 public:
  DriverBackend(int width, int height, bool paced) : HeadlessBackend(width, height), paced_(paced) {}

  void open(platform::Runtime& runtime) override;
  void pollEvents(platform::Runtime& runtime) override;
  void waitForNextFrame(platform::Runtime& runtime) override;

  void post(std::function<void(platform::Runtime&)> input) { pending_.push_back(std::move(input)); }
  bool interrupted() const { return interrupted_; }

  // The last frame as PNG; false with the reason when it cannot be written.
  bool saveScreenshot(const std::string& path, std::string& error);

 private:
  bool paced_;
  bool interrupted_ = false;
  Uint64 lastFrame_ = 0;
  std::vector<std::function<void(platform::Runtime&)>> pending_;
};

}  // namespace zandle::tools::driver
