/*
 * Draws an object into a small offscreen target and copies that back stretched over the same area.
 * The softness comes from the resolution; the blur amounts just widen the border around the
 * object.
 */
#include "display/BlurFilter.h"

#include <algorithm>
#include <cmath>

#include "display/DisplayObject.h"
#include "display/RenderSupport.h"

namespace zandle::display {

// The lower limit keeps the divisions by the resolution in render finite.
BlurFilter::BlurFilter(double blurX, double blurY, double resolution)
    : blurX_(blurX), blurY_(blurY), resolution_(std::clamp(resolution, 0.01, 1.0)) {}

void BlurFilter::render(RenderSupport& support, DisplayObject& object, const Matrix& matrix, double alpha) {
  // The area the subtree covers on the output, widened so that edges can fade out, cut to the output.
  const Rectangle local = object.getBounds(&object);
  Rectangle area = matrix.bounds(local);
  // Padding is in output pixels: a blur of 4 at resolution 0.5 adds 8 on each side.
  const double padX = std::ceil(std::max(1.0, blurX_) / resolution_);
  const double padY = std::ceil(std::max(1.0, blurY_) / resolution_);
  area = {area.x - padX, area.y - padY, area.width + 2 * padX, area.height + 2 * padY};
  const SDL_Point output = support.outputSize();
  const double left = std::max(0.0, std::floor(area.x)), top = std::max(0.0, std::floor(area.y));
  const double right = std::min<double>(output.x, std::ceil(area.right()));
  const double bottom = std::min<double>(output.y, std::ceil(area.bottom()));
  if (right <= left || bottom <= top) return;
  area = {left, top, right - left, bottom - top};

  const int width = std::max(1, static_cast<int>(std::ceil(area.width * resolution_)));
  const int height = std::max(1, static_cast<int>(std::ceil(area.height * resolution_)));
  SDL_Texture* target = support.target(width, height);
  if (!target) {
    object.render(support, matrix, alpha);  // no offscreen drawing here: show it sharp
    return;
  }
  // Taken from the rounded size, so the area fills the target exactly: 101 pixels at 0.5 give a
  // target of 51 and a scale of 51/101.
  const double sx = width / area.width, sy = height / area.height;
  // Moves the area's top left corner to 0, 0 and scales; in the product below it applies after the
  // object's own matrix.
  const Matrix toTarget{sx, 0, 0, sy, -area.x * sx, -area.y * sy};
  support.pushTarget(target);
  object.render(support, toTarget * matrix, alpha);
  support.popTarget();

  const SDL_FRect destination{static_cast<float>(area.x), static_cast<float>(area.y), static_cast<float>(area.width),
                              static_cast<float>(area.height)};
  // Alpha went into the offscreen drawing, so the copy does not apply it again.
  SDL_RenderCopyF(support.renderer(), target, nullptr, &destination);
  support.countDraw(target);
}

}  // namespace zandle::display
