/*
 * Draws into an in-memory SDL surface through the software renderer and turns termination signals
 * into a quit request. The signal handler only sets a flag, which pollEvents consumes on a later
 * turn. The canvas keeps one texture per bitmap, made on that renderer, so teardown runs canvas,
 * renderer, surface, both in close and in the destructor.
 */
#include "platform/HeadlessBackend.h"

#include <algorithm>
#include <atomic>
#include <csignal>
#include <stdexcept>
#include <string>

namespace zandle::platform {
namespace {
// The handler does nothing but set this flag, because very little else may be done inside a signal
// handler. Several signals before one poll count as a single request.
std::atomic<bool> quitSignalled{false};
extern "C" void onQuitSignal(int) { quitSignalled = true; }
}  // namespace

void installQuitSignals() {
  std::signal(SIGTERM, onQuitSignal);
  std::signal(SIGINT, onQuitSignal);
}

// Reading and clearing happen in one atomic step, so a signal that arrives in between is not lost.
bool takeQuitSignal() { return quitSignalled.exchange(false); }

void SdlNativeCanvas::fillRect(double x, double y, double width, double height, unsigned rgb, double alpha) {
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  // Each cast keeps the low 8 bits, so 0x336699 gives 0x33, 0x66 and 0x99. Alpha is clamped before
  // scaling and the fraction is cut off: 0.5 becomes 127.
  SDL_SetRenderDrawColor(renderer_, static_cast<Uint8>(rgb >> 16), static_cast<Uint8>(rgb >> 8), static_cast<Uint8>(rgb),
                         static_cast<Uint8>(std::clamp(alpha, 0.0, 1.0) * 255));
  SDL_FRect rect{static_cast<float>(x), static_cast<float>(y), static_cast<float>(width), static_cast<float>(height)};
  SDL_RenderFillRectF(renderer_, &rect);
}

SdlNativeCanvas::~SdlNativeCanvas() { releaseTextures(); }

// Must run while the renderer still exists. Emptying the map makes the next drawBitmap of each
// bitmap upload it again.
void SdlNativeCanvas::releaseTextures() {
  for (auto& [key, cached] : textures_) SDL_DestroyTexture(cached.texture);
  textures_.clear();
}

void SdlNativeCanvas::drawBitmap(const std::shared_ptr<const Bitmap>& bitmap, double x, double y, double width,
                                 double height, double alpha) {
  // The upload reads width * height * 4 bytes, so a shorter pixel buffer is turned away: 10 by 10
  // needs 400. Widening before the multiplication keeps large sizes from overflowing int.
  if (!bitmap || bitmap->width <= 0 || bitmap->height <= 0 ||
      bitmap->pixels.size() < static_cast<std::size_t>(bitmap->width) * static_cast<std::size_t>(bitmap->height) * 4)
    return;
  // Copies of bitmaps that are gone are dropped; a new bitmap at a reused address is not mistaken for one.
  for (auto at = textures_.begin(); at != textures_.end();) {
    if (at->second.bitmap.expired()) {
      SDL_DestroyTexture(at->second.texture);
      at = textures_.erase(at);
    } else {
      ++at;
    }
  }
  // A bitmap not seen before gets an empty entry here, and its null texture is what triggers the
  // upload. Later draws reuse that texture, so pixels changed afterwards would not show.
  auto& cached = textures_[bitmap.get()];
  if (!cached.texture) {
    cached.bitmap = bitmap;
    cached.texture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, bitmap->width, bitmap->height);
    if (!cached.texture) {
      // The empty entry goes, so the next draw tries again.
      textures_.erase(bitmap.get());
      return;
    }
    SDL_UpdateTexture(cached.texture, nullptr, bitmap->pixels.data(), bitmap->width * 4);
    SDL_SetTextureBlendMode(cached.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(cached.texture, SDL_ScaleModeLinear);
  }
  // Set on every draw, since the same cached texture may be drawn with a different alpha each
  // time.
  SDL_SetTextureAlphaMod(cached.texture, static_cast<Uint8>(std::clamp(alpha, 0.0, 1.0) * 255));
  const SDL_FRect rect{static_cast<float>(x), static_cast<float>(y), static_cast<float>(width),
                       static_cast<float>(height)};
  SDL_RenderCopyF(renderer_, cached.texture, nullptr, &rect);
}

HeadlessBackend::~HeadlessBackend() {
  canvas_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
}

void HeadlessBackend::open(Runtime& runtime) {
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface_) throw std::runtime_error(std::string("Cannot make the headless surface: ") + SDL_GetError());
  renderer_ = SDL_CreateSoftwareRenderer(surface_);
  if (!renderer_) throw std::runtime_error(std::string("Cannot make the software renderer: ") + SDL_GetError());
  canvas_ = std::make_unique<SdlNativeCanvas>(renderer_);
  // Goes before setSize, whose resize event may lead listeners to read the full-screen size.
  runtime.stage()->setFullScreenSize(width_, height_);
  runtime.stage()->setSize(width_, height_);
}

void HeadlessBackend::pollEvents(Runtime& runtime) {
  if (takeQuitSignal()) runtime.requestQuit(0);
}

void HeadlessBackend::beginDraw(Runtime&) {
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
}

INativeCanvas* HeadlessBackend::overlayCanvas() { return canvas_.get(); }

void HeadlessBackend::close(Runtime&) {
  canvas_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  // The pointers are nulled so that the destructor, which runs after close, does not free them a
  // second time.
  renderer_ = nullptr;
  if (surface_) SDL_FreeSurface(surface_);
  surface_ = nullptr;
}

}  // namespace zandle::platform
