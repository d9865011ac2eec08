/*
 * A disc-shaped touch area that compares squared distances, so no root is needed and the rim
 * counts as inside.
 */
#pragma once

#include "core/ui/guiSystem/BaseCollider.h"

namespace zandle::core::ui::guiSystem {

class CircleCollider : public BaseCollider {
 public:
  explicit CircleCollider(double radius = 0) : radius(radius) {}

  bool hitTestPoint(const display::Point& point) const override {
    return point.x * point.x + point.y * point.y <= radius * radius;
  }

  double radius;
};

}  // namespace zandle::core::ui::guiSystem
