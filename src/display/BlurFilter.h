#pragma once

#include "display/Matrix.h"

namespace zandle::display {

class DisplayObject;
class RenderSupport;

// A cheap blur: the subtree is drawn small (at `resolution` of its size) and drawn back stretched with
// linear filtering. Hit testing ignores it.
class BlurFilter {
 public:
  explicit BlurFilter(double blurX = 1, double blurY = 1, double resolution = 1);

  double blurX() const { return blurX_; }
  double blurY() const { return blurY_; }
  double resolution() const { return resolution_; }

  void render(RenderSupport& support, DisplayObject& object, const Matrix& matrix, double alpha);

 private:
  double blurX_, blurY_, resolution_;
};

}  // namespace zandle::display
