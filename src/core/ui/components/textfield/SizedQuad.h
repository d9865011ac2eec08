#pragma once

#include "display/Quad.h"

namespace zandle::core::ui::components::textfield {

// A quad whose own size can change (the display layer's quad resizes only by scale, which cannot
// grow a quad back from 0).
class SizedQuad : public display::Quad {
 public:
  SizedQuad(double width, double height, unsigned color = 0xFFFFFF)
      : Quad(width, height, color), width_(width), height_(height) {}

  void setSize(double width, double height) {
    width_ = width;
    height_ = height;
  }
  double localSizeWidth() const { return width_; }
  double localSizeHeight() const { return height_; }

 protected:
  double localWidth() const override { return width_; }
  double localHeight() const override { return height_; }

 private:
  double width_, height_;
};

}  // namespace zandle::core::ui::components::textfield
