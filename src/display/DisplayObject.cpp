/*
 * Implements what the nodes of the display tree share: size through scale, conversion between
 * coordinate spaces, hit testing, disposal and tweening by property name. Conversions climb the
 * raw parent pointers to the root and combine the matrices met on the way, so they follow the tree
 * as it is at the moment of the call. Drawing is left to subclasses, and those with a size
 * override getBounds, on which width, height and hitTest rest.
 */
#include "display/DisplayObject.h"

#include <algorithm>

#include "display/Scene.h"
#include "display/Sprite.h"
#include "display/Stage.h"

namespace zandle::display {
namespace {

Matrix globalMatrix(const DisplayObject* object) {
  Matrix result;
  // Each parent's matrix goes on the left, so a point passes through the object's own transform
  // first and the root's last.
  for (auto* node = object; node; node = node->parent()) result = node->transformationMatrix() * result;
  return result;
}

}  // namespace

DisplayObject::~DisplayObject() = default;

void DisplayObject::setAlpha(double value) { alpha_ = std::clamp(value, 0.0, 1.0); }

double DisplayObject::width() { return getBounds(parent_).width; }
double DisplayObject::height() { return getBounds(parent_).height; }

void DisplayObject::setWidth(double value) {
  // The scale goes back to 1 so that width() measures the unstretched size: a natural 50 set to
  // 100 gives a scale of 2. An object without width keeps scale 1, which avoids a division by
  // zero.
  scaleX_ = 1;
  const double natural = width();
  scaleX_ = natural != 0 ? value / natural : 1;
}

void DisplayObject::setHeight(double value) {
  scaleY_ = 1;
  const double natural = height();
  scaleY_ = natural != 0 ? value / natural : 1;
}

std::shared_ptr<Stage> DisplayObject::stage() const {
  const DisplayObject* top = this;
  while (top->parent_) top = top->parent_;
  // The root of a detached subtree is not a Stage, so such an object gets nothing.
  auto* stage = dynamic_cast<const Stage*>(top);
  if (!stage) return nullptr;
  return std::static_pointer_cast<Stage>(const_cast<Stage*>(stage)->shared_from_this());
}

void DisplayObject::removeFromParent(bool dispose) {
  if (parent_) {
    parent_->removeChild(self(), dispose);
  } else if (dispose) {
    this->dispose();
  }
}

Rectangle DisplayObject::getBounds(const DisplayObject* targetSpace) {
  const Matrix m = getTransformationMatrix(targetSpace);
  // A plain object has no extent of its own, so its bounds are just the point where its origin
  // lands.
  return m.bounds({0, 0, 0, 0});
}

Matrix DisplayObject::getTransformationMatrix(const DisplayObject* targetSpace) const {
  if (targetSpace == this) return {};
  if (targetSpace == parent_ && parent_) return transformationMatrix();
  const Matrix own = globalMatrix(this);
  if (!targetSpace) return own;
  // Goes up from this object to the root, then down into the target space through the inverse.
  return globalMatrix(targetSpace).inverted() * own;
}

Point DisplayObject::localToGlobal(const Point& local) const { return globalMatrix(this).apply(local.x, local.y); }

Point DisplayObject::globalToLocal(const Point& global) const {
  return globalMatrix(this).inverted().apply(global.x, global.y);
}

std::shared_ptr<DisplayObject> DisplayObject::hitTest(const Point& local) {
  if (!visible_ || !touchable_) return nullptr;
  const Rectangle own = getBounds(this);
  return own.contains(local) ? self() : nullptr;
}

void DisplayObject::dispose() {
  disposed_ = true;
  removeAllEventListeners();
  if (auto* scene = Scene::currentOrNull()) scene->forgetOwner(this);
}

std::shared_ptr<platform::EventDispatcher> DisplayObject::bubbleParent() const {
  return parent_ ? parent_->shared_from_this() : nullptr;
}

std::optional<double> DisplayObject::tweenValue(std::string_view name) const {
  // width() and height() are not const because they call the non-const getBounds; reading them
  // here changes nothing in this class.
  auto* self = const_cast<DisplayObject*>(this);
  if (name == "x") return x();
  if (name == "y") return y();
  if (name == "scaleX") return scaleX_;
  if (name == "scaleY") return scaleY_;
  if (name == "rotation") return rotation_;
  if (name == "alpha") return alpha_;
  if (name == "width") return self->width();
  if (name == "height") return self->height();
  return std::nullopt;
}

void DisplayObject::setTweenValue(std::string_view name, double value) {
  if (name == "x")
    setX(value);
  else if (name == "y")
    setY(value);
  else if (name == "scaleX")
    setScaleX(value);
  else if (name == "scaleY")
    setScaleY(value);
  else if (name == "rotation")
    setRotation(value);
  else if (name == "alpha")
    setAlpha(value);
  else if (name == "width")
    setWidth(value);
  else if (name == "height")
    setHeight(value);
}

}  // namespace zandle::display
