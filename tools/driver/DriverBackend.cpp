/*
 * Hands the application its input once a turn, from a queue, and on the real clock spaces the
 * frames by sleeping. A quit signal goes ahead of queued input: that turn delivers none of it and
 * leaves it in the queue.
 */
#include "tools/driver/DriverBackend.h"

#include <SDL_image.h>

namespace zandle::tools::driver {

void DriverBackend::open(platform::Runtime& runtime) {
  HeadlessBackend::open(runtime);
  platform::installQuitSignals();
  lastFrame_ = SDL_GetTicks64();
}

void DriverBackend::pollEvents(platform::Runtime& runtime) {
  if (platform::takeQuitSignal()) {
    interrupted_ = true;
    runtime.requestQuit(0);
    return;
  }
  // The queue is emptied before the calls run, so input posted by one of them waits for the next
  // poll.
  auto pending = std::move(pending_);
  pending_.clear();
  for (auto& input : pending) input(runtime);
}

void DriverBackend::waitForNextFrame(platform::Runtime&) {
  if (!paced_) return;
  const Uint64 now = SDL_GetTicks64();
  // With 5 ms gone since the last frame it sleeps 11.
  if (now - lastFrame_ < 16) SDL_Delay(static_cast<Uint32>(16 - (now - lastFrame_)));
  lastFrame_ = SDL_GetTicks64();
}

bool DriverBackend::saveScreenshot(const std::string& path, std::string& error) {
  if (!surface() || !renderer()) {
    error = "there is no frame to save";
    return false;
  }
  // The software renderer may still hold queued drawing.
  SDL_RenderFlush(renderer());
  if (IMG_SavePNG(surface(), path.c_str()) != 0) {
    error = std::string("cannot write ") + path + ": " + IMG_GetError();
    return false;
  }
  return true;
}

}  // namespace zandle::tools::driver
