#pragma once

#include <vector>

#include "display/DisplayObject.h"

namespace zandle::display {

// A container: children drawn in order, the last on top.
class Sprite : public DisplayObject {
 public:
  ~Sprite() override;

  void addChild(const DisplayObjectPtr& child);
  // 0 puts the child at the back. A child already here is moved.
  void addChildAt(const DisplayObjectPtr& child, std::size_t index);
  void removeChild(const DisplayObjectPtr& child, bool dispose = false);
  void removeChildren();
  bool contains(const DisplayObject* object) const;
  std::size_t numChildren() const { return children_.size(); }
  const DisplayObjectPtr& getChildAt(std::size_t index) const { return children_.at(index); }
  DisplayObjectPtr getChildByName(const std::string& name) const;
  std::ptrdiff_t getChildIndex(const DisplayObject* child) const;

  // The union of every child's bounds, hidden and transparent ones included.
  Rectangle getBounds(const DisplayObject* targetSpace) override;
  std::shared_ptr<DisplayObject> hitTest(const Point& local) override;
  void render(RenderSupport& support, const Matrix& matrix, double alpha) override;
  void dispose() override;

 private:
  std::vector<DisplayObjectPtr> children_;
};

using SpritePtr = std::shared_ptr<Sprite>;

}  // namespace zandle::display
