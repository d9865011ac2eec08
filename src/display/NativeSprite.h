/*
 * Declares a native container that owns its children jointly through shared pointers, while each
 * child points back without owning. Its content bounds cover both fills and children, and the
 * inherited width and height follow from them.
 */
#pragma once

#include <memory>
#include <vector>

#include "display/NativeNode.h"

namespace zandle::display {

// A container on the native overlay: filled rectangles (its graphics) under its children, in order.
class NativeSprite : public NativeNode {
 public:
  ~NativeSprite() override;

  // Takes the child out of its former parent first; an empty pointer or the container itself is
  // ignored.
  void addChild(const std::shared_ptr<NativeNode>& child);
  void addChildAt(const std::shared_ptr<NativeNode>& child, std::size_t index);
  void removeChild(const std::shared_ptr<NativeNode>& child);
  bool contains(const NativeNode* child) const;
  std::size_t numChildren() const { return children_.size(); }

  void fillRect(double x, double y, double width, double height, unsigned rgb);
  void clearGraphics() { fills_.clear(); }

  Rectangle contentBounds() const override;
  void draw(platform::INativeCanvas& canvas) override;

 private:
  struct Fill {
    Rectangle area;
    unsigned rgb;
  };
  std::vector<std::shared_ptr<NativeNode>> children_;
  std::vector<Fill> fills_;
};

}  // namespace zandle::display
