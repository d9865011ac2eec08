/*
 * Runs the game in a desktop window through SDL, turning its events into touches, keys, stage
 * activity and quit requests. `open` has to succeed first, because drawing needs its renderer and
 * the stage takes its size there; `close` undoes it. Drawing belongs between `beginDraw`, which
 * clears the output, and `present`, which shows it. `open` also sets `vsync_`, which decides
 * whether `waitForNextFrame` has to sleep.
 */
#include "platform/SdlBackend.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace zandle::platform {

// The canvas goes first by hand: as a member it would otherwise outlive this body, and so the
// renderer it was built on. After `close` the pointers are null and nothing is freed twice.
SdlBackend::~SdlBackend() {
  canvas_.reset();
  if (handCursor_) SDL_FreeCursor(handCursor_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
}

void SdlBackend::open(Runtime& runtime) {
  // Set before SDL starts, or SDL would put its own handlers on the interrupt and terminate
  // signals.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
    throw std::runtime_error(std::string("Cannot start the video system: ") + SDL_GetError());
  installQuitSignals();

  // A portrait window that fits the usable screen.
  int width = DESIGN_WIDTH, height = DESIGN_HEIGHT;
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0) {
    // The tighter side decides and the window is never enlarged. A usable area of 1920 x 1040
    // gives min(1, 2.67, 0.934), so the window is 637 x 956. If the bounds can't be read, the
    // design size stands.
    const double fit = std::min(1.0, std::min(usable.w * 0.95 / DESIGN_WIDTH, usable.h * 0.92 / DESIGN_HEIGHT));
    width = static_cast<int>(DESIGN_WIDTH * fit);
    height = static_cast<int>(DESIGN_HEIGHT * fit);
  }
  window_ = SDL_CreateWindow("Zandle", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) throw std::runtime_error(std::string("Cannot open the window: ") + SDL_GetError());
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  vsync_ = renderer_ != nullptr;
  // The software fallback is made without vsync, so `vsync_` stays false and `waitForNextFrame`
  // paces it.
  if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer_) throw std::runtime_error(std::string("Cannot make a renderer: ") + SDL_GetError());
  canvas_ = std::make_unique<SdlNativeCanvas>(renderer_);

  // With high DPI the output can have more pixels than the window has units, so the stage takes
  // its size from the renderer.
  int drawableWidth = width, drawableHeight = height;
  SDL_GetRendererOutputSize(renderer_, &drawableWidth, &drawableHeight);
  // The logical size keeps the stage fixed: later resizes scale and letterbox.
  SDL_RenderSetLogicalSize(renderer_, drawableWidth, drawableHeight);
  runtime.stage()->setFullScreenSize(drawableWidth, drawableHeight);
  runtime.stage()->setSize(drawableWidth, drawableHeight);
  lastFrame_ = SDL_GetTicks64();
}

void SdlBackend::handleWindowEvent(Runtime& runtime, const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_RESTORED:
      runtime.stage()->setActive(true);
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_MINIMIZED:
    // Some window managers hide a minimised window without saying it was minimised.
    case SDL_WINDOWEVENT_HIDDEN:
      runtime.stage()->setActive(false);
      break;
    case SDL_WINDOWEVENT_CLOSE:
      runtime.requestQuit(0);
      break;
    default:
      break;
  }
}

void SdlBackend::pollEvents(Runtime& runtime) {
  if (takeQuitSignal()) runtime.requestQuit(0);
  SDL_Event event;
  auto& input = runtime.input();
  while (SDL_PollEvent(&event)) {
    switch (event.type) {
      case SDL_QUIT:
        runtime.requestQuit(0);
        break;
      case SDL_WINDOWEVENT:
        handleWindowEvent(runtime, event.window);
        break;
      case SDL_MOUSEBUTTONDOWN:
        // `mouseDown_` makes the left button a single finger: moves count only while it is held,
        // and an end is sent only after a beginning.
        if (event.button.button == SDL_BUTTON_LEFT && !mouseDown_) {
          mouseDown_ = true;
          if (input.touch) input.touch(TouchPhase::Began, event.button.x, event.button.y);
        }
        break;
      case SDL_MOUSEMOTION:
        if (mouseDown_ && input.touch) input.touch(TouchPhase::Moved, event.motion.x, event.motion.y);
        break;
      case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT && mouseDown_) {
          mouseDown_ = false;
          if (input.touch) input.touch(TouchPhase::Ended, event.button.x, event.button.y);
        }
        break;
      case SDL_KEYDOWN:
        if (event.key.keysym.sym == SDLK_F11 && !event.key.repeat) {
          // Asking the window itself, not a flag of our own, keeps the toggle right if full screen
          // changed by another route.
          const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
          SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
        } else if (input.key) {
          input.key(static_cast<int>(event.key.keysym.sym), true);
        }
        break;
      case SDL_KEYUP:
        if (event.key.keysym.sym != SDLK_F11 && input.key) input.key(static_cast<int>(event.key.keysym.sym), false);
        break;
      case SDL_RENDER_DEVICE_RESET:
        // A device reset loses the textures, so the canvas drops its own before the hook restores
        // the rest.
        if (canvas_) canvas_->releaseTextures();
        if (runtime.hooks().restoreContext) runtime.hooks().restoreContext();
        break;
      case SDL_RENDER_TARGETS_RESET:
        // Here only the contents of render targets are lost; without a hook for that, the full
        // restore covers it.
        if (runtime.hooks().restoreTargets)
          runtime.hooks().restoreTargets();
        else if (runtime.hooks().restoreContext)
          runtime.hooks().restoreContext();
        break;
      default:
        break;
    }
    // Once a quit is requested, the events left in the queue are not handled.
    if (runtime.quitRequested()) break;
  }
}

void SdlBackend::beginDraw(Runtime&) {
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
}

void SdlBackend::present(Runtime&) { SDL_RenderPresent(renderer_); }

void SdlBackend::waitForNextFrame(Runtime&) {
  // Without vsync, keep to about 60 frames a second.
  const Uint64 now = SDL_GetTicks64();
  // If 10 ms have passed since the last frame this sleeps 6 ms; after 16 or more it doesn't sleep.
  if (!vsync_ && now - lastFrame_ < 16) SDL_Delay(static_cast<Uint32>(16 - (now - lastFrame_)));
  lastFrame_ = SDL_GetTicks64();
}

void SdlBackend::close(Runtime&) {
  canvas_.reset();
  if (handCursor_) {
    // The hand may be the cursor in use, so the default replaces it before it is freed.
    SDL_SetCursor(SDL_GetDefaultCursor());
    SDL_FreeCursor(handCursor_);
    handCursor_ = nullptr;
  }
  if (renderer_) SDL_DestroyRenderer(renderer_);
  renderer_ = nullptr;
  if (window_) SDL_DestroyWindow(window_);
  window_ = nullptr;
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void SdlBackend::setMouseCursor(MouseCursor cursor) {
  // The base class hears of each change, even when there is no window to show it.
  IBackend::setMouseCursor(cursor);
  if (!window_) return;
  if (cursor == MouseCursor::Hand) {
    // Made on first use and kept until `close`. If it can't be made, the present cursor stays.
    if (!handCursor_) handCursor_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
    if (handCursor_) SDL_SetCursor(handCursor_);
  } else {
    SDL_SetCursor(SDL_GetDefaultCursor());
  }
}

}  // namespace zandle::platform
