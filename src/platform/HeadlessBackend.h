#pragma once

#include <SDL.h>

#include "platform/Runtime.h"

namespace zandle::platform {

// No window: the stage has a fixed size, drawing goes to SDL's software renderer in memory, and
// SIGTERM or SIGINT asks the runtime to quit. Tests and the headless driver run on it.
class HeadlessBackend : public IBackend {
 public:
  explicit HeadlessBackend(int width = 682, int height = 1024) : width_(width), height_(height) {}
  ~HeadlessBackend() override;

  void open(Runtime& runtime) override;
  void pollEvents(Runtime& runtime) override;
  void beginDraw(Runtime& runtime) override;
  SDL_Renderer* renderer() override { return renderer_; }
  INativeCanvas* overlayCanvas() override;
  void close(Runtime& runtime) override;

  SDL_Surface* surface() const { return surface_; }

 private:
  int width_, height_;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<INativeCanvas> canvas_;
};

// Fills overlay rectangles on an SDL renderer.
class SdlNativeCanvas : public INativeCanvas {
 public:
  explicit SdlNativeCanvas(SDL_Renderer* renderer) : renderer_(renderer) {}
  void fillRect(double x, double y, double width, double height, unsigned rgb, double alpha) override;
  SDL_Renderer* renderer() const { return renderer_; }

 private:
  SDL_Renderer* renderer_;
};

// Installs SIGTERM and SIGINT handlers that ask for a quit at the next poll.
void installQuitSignals();
bool takeQuitSignal();

}  // namespace zandle::platform
