#pragma once

#include <memory>
#include <string>

#include "display/ITweenable.h"
#include "display/Matrix.h"
#include "platform/EventDispatcher.h"

namespace zandle::display {

class BlurFilter;
class RenderSupport;
class Sprite;
class Stage;

// A node of the display tree. Held by shared_ptr; a parent holds its children, a child knows its
// parent without owning it.
class DisplayObject : public platform::EventDispatcher, public ITweenable {
 public:
  DisplayObject() = default;
  ~DisplayObject() override;

  // Position is virtual so that a subclass may keep a target position behind it; the drawn position
  // is the base position below.
  virtual double x() const { return x_; }
  virtual void setX(double value) { x_ = value; }
  virtual double y() const { return y_; }
  virtual void setY(double value) { y_ = value; }
  double scaleX() const { return scaleX_; }
  void setScaleX(double value) { scaleX_ = value; }
  double scaleY() const { return scaleY_; }
  void setScaleY(double value) { scaleY_ = value; }
  // Radians; positive turns clockwise on screen about the object's origin.
  double rotation() const { return rotation_; }
  void setRotation(double value) { rotation_ = value; }
  // The point of the object's own space that lands on its position; scale and rotation turn about it.
  double pivotX() const { return pivotX_; }
  void setPivotX(double value) { pivotX_ = value; }
  double pivotY() const { return pivotY_; }
  void setPivotY(double value) { pivotY_ = value; }
  double alpha() const { return alpha_; }
  void setAlpha(double value);
  bool visible() const { return visible_; }
  void setVisible(bool value) { visible_ = value; }
  bool touchable() const { return touchable_; }
  void setTouchable(bool value) { touchable_ = value; }
  const std::string& name() const { return name_; }
  void setName(std::string value) { name_ = std::move(value); }

  // The size of the bounds in the parent's space; setting a size stretches by scale.
  virtual double width();
  virtual void setWidth(double value);
  virtual double height();
  virtual void setHeight(double value);

  Sprite* parent() const { return parent_; }
  // The stage this object is on, or nothing.
  std::shared_ptr<Stage> stage() const;
  void removeFromParent(bool dispose = false);

  // Bounds in the space of `targetSpace` (nothing: the stage's space).
  virtual Rectangle getBounds(const DisplayObject* targetSpace);
  // From this object's space into the parent's.
  Matrix transformationMatrix() const {
    Matrix m = Matrix::of(x_, y_, scaleX_, scaleY_, rotation_);
    if (pivotX_ != 0 || pivotY_ != 0) {
      m.tx -= m.a * pivotX_ + m.c * pivotY_;
      m.ty -= m.b * pivotX_ + m.d * pivotY_;
    }
    return m;
  }
  Matrix getTransformationMatrix(const DisplayObject* targetSpace) const;
  Point localToGlobal(const Point& local) const;
  Point globalToLocal(const Point& global) const;

  // The topmost touchable object under a point of this object's space. Alpha does not matter.
  virtual std::shared_ptr<DisplayObject> hitTest(const Point& local);

  // Draws this object with its full transform and alpha already worked out.
  virtual void render(RenderSupport& support, const Matrix& matrix, double alpha) = 0;

  // Drops listeners, tweens and delayed calls of this object. A texture it shows is not released.
  virtual void dispose();
  bool isDisposed() const { return disposed_; }

  // A blur drawn over the object's subtree; it does not change hit testing.
  const std::shared_ptr<BlurFilter>& filter() const { return filter_; }
  void setFilter(std::shared_ptr<BlurFilter> filter) { filter_ = std::move(filter); }

  std::optional<double> tweenValue(std::string_view name) const override;
  void setTweenValue(std::string_view name, double value) override;

  // This object as a shared pointer of its own class.
  template <class T = DisplayObject>
  std::shared_ptr<T> self() {
    return std::static_pointer_cast<T>(shared_from_this());
  }

 protected:
  std::shared_ptr<platform::EventDispatcher> bubbleParent() const override;
  double baseX() const { return x_; }
  double baseY() const { return y_; }
  void setBasePosition(double x, double y) {
    x_ = x;
    y_ = y;
  }

 private:
  friend class Sprite;
  double x_ = 0, y_ = 0, scaleX_ = 1, scaleY_ = 1, rotation_ = 0, alpha_ = 1, pivotX_ = 0, pivotY_ = 0;
  bool visible_ = true, touchable_ = true, disposed_ = false;
  std::string name_;
  Sprite* parent_ = nullptr;
  std::shared_ptr<BlurFilter> filter_;
};

using DisplayObjectPtr = std::shared_ptr<DisplayObject>;

}  // namespace zandle::display
