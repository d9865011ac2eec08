/*
 * Draws the bitmap at its scaled pixel size, skipping a missing or fully transparent one.
 */
#include "display/NativeBitmap.h"

namespace zandle::display {

void NativeBitmap::draw(platform::INativeCanvas& canvas) {
  if (!bitmap_ || alpha <= 0) return;
  canvas.drawBitmap(bitmap_, x, y, bitmap_->width * scaleX, bitmap_->height * scaleY, alpha);
}

}  // namespace zandle::display
