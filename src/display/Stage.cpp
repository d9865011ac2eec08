/*
 * A touch that hits no child lands on the stage, even a hidden one.
 */
#include "display/Stage.h"

namespace zandle::display {

std::shared_ptr<DisplayObject> Stage::hitTest(const Point& local) {
  if (auto hit = Sprite::hitTest(local)) return hit;
  return self();
}

}  // namespace zandle::display
