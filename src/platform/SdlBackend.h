#pragma once

#include <SDL.h>

#include <memory>

#include "platform/HeadlessBackend.h"
#include "platform/Runtime.h"

namespace zandle::platform {

// A real portrait window. The stage is the drawable size in pixels when the window opens; resizing
// and full screen (F11) scale the output with letterboxing and keep the stage as it was.
class SdlBackend : public IBackend {
 public:
  static constexpr int DESIGN_WIDTH = 682;
  static constexpr int DESIGN_HEIGHT = 1024;

  ~SdlBackend() override;
  void open(Runtime& runtime) override;
  void pollEvents(Runtime& runtime) override;
  void beginDraw(Runtime& runtime) override;
  void present(Runtime& runtime) override;
  void waitForNextFrame(Runtime& runtime) override;
  SDL_Renderer* renderer() override { return renderer_; }
  INativeCanvas* overlayCanvas() override { return canvas_.get(); }
  void close(Runtime& runtime) override;
  void setMouseCursor(MouseCursor cursor) override;

 private:
  void handleWindowEvent(Runtime& runtime, const SDL_WindowEvent& event);
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Cursor* handCursor_ = nullptr;
  std::unique_ptr<SdlNativeCanvas> canvas_;
  bool vsync_ = false;
  bool mouseDown_ = false;
  Uint64 lastFrame_ = 0;
};

}  // namespace zandle::platform
