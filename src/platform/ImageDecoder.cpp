/*
 * Turns encoded picture bytes into a tightly packed RGBA bitmap. SDL_image decodes into a surface
 * of whatever format the picture has, a second surface holds it converted to RGBA32, and the rows
 * are then copied out. Every failure returns null through one helper, which fills in the message
 * if the caller wants one.
 */
#include "platform/ImageDecoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

namespace zandle::platform {
namespace {
struct SurfaceDeleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

std::shared_ptr<Bitmap> fail(std::string* error, const std::string& message) {
  if (error) *error = message;
  return nullptr;
}
}  // namespace

std::shared_ptr<Bitmap> ImageDecoder::decode(std::span<const std::uint8_t> bytes, std::string* error) {
  if (bytes.empty()) return fail(error, "no picture data");
  // SDL takes the length as an int, so the cast below would otherwise cut it.
  if (bytes.size() > static_cast<std::size_t>(INT32_MAX)) return fail(error, "picture data too large");
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!stream) return fail(error, SDL_GetError());
  // The 1 hands the stream over: it is closed whether or not decoding succeeds.
  SurfacePtr decoded(IMG_Load_RW(stream, 1));
  if (!decoded) return fail(error, std::string("not a picture: ") + IMG_GetError());
  SurfacePtr rgba(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
  if (!rgba) return fail(error, SDL_GetError());

  auto bitmap = std::make_shared<Bitmap>();
  bitmap->width = rgba->w;
  bitmap->height = rgba->h;
  // A surface row may be padded, so its pitch can exceed width * 4. Copying row by row drops the
  // padding: a width of 3 takes 12 bytes from each row.
  const std::size_t rowBytes = static_cast<std::size_t>(rgba->w) * 4;
  bitmap->pixels.resize(rowBytes * static_cast<std::size_t>(rgba->h));
  if (SDL_MUSTLOCK(rgba.get())) SDL_LockSurface(rgba.get());
  const auto* source = static_cast<const std::uint8_t*>(rgba->pixels);
  for (int y = 0; y < rgba->h; ++y)
    std::memcpy(bitmap->pixels.data() + rowBytes * static_cast<std::size_t>(y),
                source + static_cast<std::size_t>(rgba->pitch) * static_cast<std::size_t>(y), rowBytes);
  if (SDL_MUSTLOCK(rgba.get())) SDL_UnlockSurface(rgba.get());
  return bitmap;
}

}  // namespace zandle::platform
