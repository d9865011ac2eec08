/*
 * Measures and draws a rectangle from its virtual local size, so a subclass that overrides the
 * size gets matching bounds.
 */
#include "display/Quad.h"

#include "display/RenderSupport.h"

namespace zandle::display {

Rectangle Quad::getBounds(const DisplayObject* targetSpace) {
  return getTransformationMatrix(targetSpace).bounds({0, 0, localWidth(), localHeight()});
}

void Quad::render(RenderSupport& support, const Matrix& matrix, double alpha) {
  support.drawQuad(nullptr, matrix, localWidth(), localHeight(), color_, alpha);
}

}  // namespace zandle::display
