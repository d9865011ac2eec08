#pragma once

#include <memory>

#include "core/ui/components/textfield/TovBitmapChar.h"

namespace zandle::core::ui::components::textfield {

// One glyph placed by a layout: the top-left corner of its image in the box's coordinates, and the
// scale it is drawn at in both directions.
struct TovCharLocation {
  explicit TovCharLocation(std::shared_ptr<const TovBitmapChar> glyph) : bitmapChar(std::move(glyph)) {}

  std::shared_ptr<const TovBitmapChar> bitmapChar;
  double x = 0;
  double y = 0;
  double scale = 1;
};

}  // namespace zandle::core::ui::components::textfield
