#pragma once

#include <cmath>

#include "display/Point.h"
#include "display/Rectangle.h"

namespace zandle::display {

// A 2D affine transform: x' = a·x + c·y + tx, y' = b·x + d·y + ty (y grows downward, so a positive
// rotation turns clockwise on screen).
struct Matrix {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static Matrix of(double x, double y, double scaleX, double scaleY, double rotation) {
    if (rotation == 0) return {scaleX, 0, 0, scaleY, x, y};
    const double cosR = std::cos(rotation), sinR = std::sin(rotation);
    return {cosR * scaleX, sinR * scaleX, -sinR * scaleY, cosR * scaleY, x, y};
  }

  // This transform applied after `inner`.
  Matrix operator*(const Matrix& inner) const {
    return {a * inner.a + c * inner.b, b * inner.a + d * inner.b,        a * inner.c + c * inner.d,
            b * inner.c + d * inner.d, a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
  }

  Point apply(double x, double y) const { return {a * x + c * y + tx, b * x + d * y + ty}; }

  Matrix inverted() const {
    const double det = a * d - b * c;
    if (det == 0) return {0, 0, 0, 0, -tx, -ty};
    return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
  }

  // The axis-aligned bounds of a transformed rectangle.
  Rectangle bounds(const Rectangle& r) const {
    const Point p[4] = {apply(r.x, r.y), apply(r.right(), r.y), apply(r.x, r.bottom()), apply(r.right(), r.bottom())};
    double minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
    for (const auto& q : p) {
      minX = std::fmin(minX, q.x);
      maxX = std::fmax(maxX, q.x);
      minY = std::fmin(minY, q.y);
      maxY = std::fmax(maxY, q.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
  }
};

}  // namespace zandle::display
