#pragma once

#include <optional>
#include <string>

#include "platform/Bitmap.h"

namespace zandle::tools::thumbnail {

// A screenshot made small for the gallery: each pixel is the average of the source area it covers,
// so text and tile edges stay smooth instead of the jagged look of dropping pixels.
class Thumbnail {
 public:
  // `width` pixels wide, the height in proportion (at least one pixel); wider than the source
  // returns the source unchanged, since enlarging only blurs.
  static platform::Bitmap shrink(const platform::Bitmap& source, int width);

  // Null with `error` set when the file cannot be read as a picture.
  static std::optional<platform::Bitmap> load(const std::string& path, std::string* error);
  // Written opaque with a palette of at most 256 colours chosen for the picture (median cut): a
  // screenshot's thumbnail then takes a few tens of kilobytes instead of a hundred or more.
  static bool save(const platform::Bitmap& picture, const std::string& path, std::string* error);
};

}  // namespace zandle::tools::thumbnail
