/*
 * Reads PNG files and captures as tightly packed RGBA bytes, and compares a capture with a stored
 * picture channel by channel. The comparison returns a gtest result that names the worst pixel, so
 * a failing test says where to look. In update mode the same call writes the stored picture
 * instead of reading it.
 */
#pragma once

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/Bitmap.h"

namespace zandle::display::test {

// A PNG file as RGBA pixels; none when it cannot be read.
inline std::optional<platform::Bitmap> readPng(const std::string& path) {
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (!loaded) return std::nullopt;
  // RGBA32 fixes the byte order as R, G, B, A on any machine, which the plain byte indexing here
  // relies on. The conversion makes a new surface, so the loaded one is freed whether or not it
  // succeeded.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) return std::nullopt;
  platform::Bitmap bitmap;
  bitmap.width = rgba->w;
  bitmap.height = rgba->h;
  for (int y = 0; y < rgba->h; ++y) {
    // A surface row may be padded, so rows are found by pitch and only w * 4 bytes of each are
    // copied.
    const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch;
    bitmap.pixels.insert(bitmap.pixels.end(), row, row + rgba->w * 4);
  }
  SDL_FreeSurface(rgba);
  return bitmap;
}

// Compares a capture with the expected picture beside the tests. With ZANDLE_UPDATE_EXPECTED=1 in the
// environment the capture becomes the expected picture instead.
inline ::testing::AssertionResult matchesExpected(const platform::Bitmap& actual, const std::string& name,
                                                  int tolerance = 24) {
  const std::string path = std::string(ZANDLE_DISPLAY_EXPECTED_DIR) + "/" + name + ".png";
  if (const char* update = std::getenv("ZANDLE_UPDATE_EXPECTED"); update && std::string(update) == "1") {
    // SDL wants a writable pointer and the surface only borrows the pixels, so the copy has to
    // outlive it.
    auto copy = actual;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(copy.pixels.data(), copy.width, copy.height, 32,
                                                              copy.width * 4, SDL_PIXELFORMAT_RGBA32);
    const bool saved = surface && IMG_SavePNG(surface, path.c_str()) == 0;
    if (surface) SDL_FreeSurface(surface);
    return saved ? ::testing::AssertionSuccess() : ::testing::AssertionFailure() << "cannot write " << path;
  }
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (!loaded) return ::testing::AssertionFailure() << "no expected picture " << path << ": " << SDL_GetError();
  SDL_Surface* expected = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!expected) return ::testing::AssertionFailure() << "cannot convert " << path;
  ::testing::AssertionResult result = ::testing::AssertionSuccess();
  // Sizes come first, because the loop below indexes both pictures with the capture's width and
  // height.
  if (expected->w != actual.width || expected->h != actual.height) {
    result = ::testing::AssertionFailure() << name << ": size " << actual.width << "x" << actual.height << ", expected "
                                           << expected->w << "x" << expected->h;
  } else {
    int worst = 0, worstX = 0, worstY = 0;
    for (int y = 0; y < actual.height; ++y) {
      const auto* row = static_cast<const std::uint8_t*>(expected->pixels) + y * expected->pitch;
      // x counts bytes, so alpha is compared too. Byte 41 is the green channel of pixel 41 / 4 =
      // 10.
      for (int x = 0; x < actual.width * 4; ++x) {
        const int diff = std::abs(int(row[x]) - int(actual.pixels[(y * actual.width) * 4 + x]));
        // The strict comparison keeps the first place, in row order, where the largest difference
        // occurs.
        if (diff > worst) {
          worst = diff;
          worstX = x / 4;
          worstY = y;
        }
      }
    }
    // The tolerance is inclusive: with the default, a difference of 24 passes and 25 fails.
    if (worst > tolerance)
      result = ::testing::AssertionFailure()
               << name << ": a channel differs by " << worst << " at (" << worstX << ", " << worstY << ")";
  }
  SDL_FreeSurface(expected);
  return result;
}

// One pixel of a capture as 0xRRGGBB.
inline unsigned pixelAt(const platform::Bitmap& bitmap, int x, int y) {
  // The caller must keep x and y inside the bitmap. In a capture 64 wide, (2, 1) starts at byte
  // (64 + 2) * 4 = 264. Alpha is left out of the result.
  const auto* p = &bitmap.pixels[(static_cast<std::size_t>(y) * bitmap.width + x) * 4];
  return (unsigned(p[0]) << 16) | (unsigned(p[1]) << 8) | p[2];
}

}  // namespace zandle::display::test
