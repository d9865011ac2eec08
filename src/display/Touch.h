#pragma once

#include <vector>

#include "display/DisplayObject.h"
#include "platform/Runtime.h"

namespace zandle::display {

using TouchPhase = platform::TouchPhase;

// One finger (or the mouse): where it is on the stage, in which phase, and on what it began. The
// object it began on and that object's ancestors at that moment keep it until it ends, also when they
// are hidden or removed meanwhile.
class Touch {
 public:
  Touch(int id, TouchPhase phase, double globalX, double globalY, std::vector<DisplayObjectPtr> chain)
      : id_(id),
        phase_(phase),
        globalX_(globalX),
        globalY_(globalY),
        previousX_(globalX),
        previousY_(globalY),
        chain_(std::move(chain)) {}

  int id() const { return id_; }
  TouchPhase phase() const { return phase_; }
  // Stage pixels.
  double globalX() const { return globalX_; }
  double globalY() const { return globalY_; }
  double previousGlobalX() const { return previousX_; }
  double previousGlobalY() const { return previousY_; }
  // The object the touch began on.
  const DisplayObjectPtr& target() const { return chain_.front(); }
  // The target and its ancestors when the touch began, innermost first.
  const std::vector<DisplayObjectPtr>& chain() const { return chain_; }
  bool concerns(const DisplayObject* object) const {
    for (const auto& node : chain_) {
      if (node.get() == object) return true;
    }
    return false;
  }

  // The position in an object's space.
  Point getLocation(const DisplayObject& space) const { return space.globalToLocal({globalX_, globalY_}); }

  void moveTo(TouchPhase phase, double x, double y) {
    previousX_ = globalX_;
    previousY_ = globalY_;
    phase_ = phase;
    globalX_ = x;
    globalY_ = y;
  }

 private:
  int id_;
  TouchPhase phase_;
  double globalX_, globalY_, previousX_, previousY_;
  std::vector<DisplayObjectPtr> chain_;
};

}  // namespace zandle::display
