/*
 * Lets a tween read and write a native node's position, scale, alpha and size by name. Size is not
 * stored but worked out from content and scale; an unknown name reads as nothing and is ignored on
 * writing.
 */
#include "display/NativeNode.h"

namespace zandle::display {

void NativeNode::setWidth(double value) {
  // contentBounds() is unscaled, so the old scale needs no reset: content 40 wide set to 60 gives
  // 1.5.
  const double natural = contentBounds().width;
  scaleX = natural != 0 ? value / natural : 1;
}

void NativeNode::setHeight(double value) {
  const double natural = contentBounds().height;
  scaleY = natural != 0 ? value / natural : 1;
}

std::optional<double> NativeNode::tweenValue(std::string_view name) const {
  if (name == "x") return x;
  if (name == "y") return y;
  if (name == "scaleX") return scaleX;
  if (name == "scaleY") return scaleY;
  if (name == "alpha") return alpha;
  if (name == "width") return width();
  if (name == "height") return height();
  return std::nullopt;
}

void NativeNode::setTweenValue(std::string_view name, double value) {
  if (name == "x")
    x = value;
  else if (name == "y")
    y = value;
  else if (name == "scaleX")
    scaleX = value;
  else if (name == "scaleY")
    scaleY = value;
  else if (name == "alpha")
    alpha = value;
  else if (name == "width")
    setWidth(value);
  else if (name == "height")
    setHeight(value);
}

}  // namespace zandle::display
