#pragma once

#include "display/DisplayObject.h"

namespace zandle::display {

// A rectangle of one colour (RGB), its alpha the object's.
class Quad : public DisplayObject {
 public:
  Quad(double width, double height, unsigned color = 0xFFFFFF) : width_(width), height_(height), color_(color) {}

  unsigned color() const { return color_; }
  void setColor(unsigned color) { color_ = color; }

  Rectangle getBounds(const DisplayObject* targetSpace) override;
  void render(RenderSupport& support, const Matrix& matrix, double alpha) override;

 protected:
  // The unscaled size.
  virtual double localWidth() const { return width_; }
  virtual double localHeight() const { return height_; }

 private:
  double width_, height_;
  unsigned color_;
};

}  // namespace zandle::display
