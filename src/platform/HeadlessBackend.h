#pragma once

#include <SDL.h>

#include <memory>
#include <unordered_map>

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
  ~SdlNativeCanvas() override;
  SdlNativeCanvas(const SdlNativeCanvas&) = delete;
  SdlNativeCanvas& operator=(const SdlNativeCanvas&) = delete;
  void fillRect(double x, double y, double width, double height, unsigned rgb, double alpha) override;
  void drawBitmap(const std::shared_ptr<const Bitmap>& bitmap, double x, double y, double width, double height,
                  double alpha) override;
  void releaseTextures() override;
  SDL_Renderer* renderer() const { return renderer_; }

 private:
  struct Cached {
    std::weak_ptr<const Bitmap> bitmap;
    SDL_Texture* texture = nullptr;
  };
  SDL_Renderer* renderer_;
  std::unordered_map<const Bitmap*, Cached> textures_;
};

// Installs SIGTERM and SIGINT handlers that ask for a quit at the next poll.
void installQuitSignals();
bool takeQuitSignal();

}  // namespace zandle::platform
