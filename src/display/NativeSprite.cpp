/*
 * Builds the overlay's tree of containers and draws it. Each container wraps the canvas it is
 * given in one that applies its own position, scale and alpha, so nested containers combine their
 * transforms step by step. Adding and removing children keep the list and the child's raw parent
 * pointer in step.
 */
#include "display/NativeSprite.h"

#include <algorithm>

namespace zandle::display {
namespace {

// Draws into the outer canvas through a container's position, scale and alpha.
class TransformedCanvas : public platform::INativeCanvas {
 public:
  // Holds references to both, so it must not outlive the draw call that made it.
  TransformedCanvas(platform::INativeCanvas& outer, const NativeNode& node) : outer_(outer), node_(node) {}
  void fillRect(double x, double y, double width, double height, unsigned rgb, double alpha) override {
    // Alpha multiplies at each level: a container at 0.5 inside another at 0.5 draws its content
    // at 0.25.
    outer_.fillRect(node_.x + x * node_.scaleX, node_.y + y * node_.scaleY, width * node_.scaleX, height * node_.scaleY,
                    rgb, alpha * node_.alpha);
  }
  void drawBitmap(const std::shared_ptr<const platform::Bitmap>& bitmap, double x, double y, double width,
                  double height, double alpha) override {
    outer_.drawBitmap(bitmap, node_.x + x * node_.scaleX, node_.y + y * node_.scaleY, width * node_.scaleX,
                      height * node_.scaleY, alpha * node_.alpha);
  }

 private:
  platform::INativeCanvas& outer_;
  const NativeNode& node_;
};

}  // namespace

NativeSprite::~NativeSprite() {
  // A child may be held elsewhere and live on, so its raw pointer to this container is cleared.
  for (auto& child : children_) child->parent_ = nullptr;
}

void NativeSprite::addChild(const std::shared_ptr<NativeNode>& child) { addChildAt(child, children_.size()); }

void NativeSprite::addChildAt(const std::shared_ptr<NativeNode>& child, std::size_t index) {
  if (!child || child.get() == this) return;
  // The reference passed in may be an element of the old parent's own list, which removeChild
  // erases; this copy keeps the child alive.
  const auto hold = child;
  if (hold->parent_) hold->parent_->removeChild(hold);
  // Clamped after the removal, since the child may have come from this very list: moving the first
  // of three to index 3 finds two left and appends at 2.
  index = std::min(index, children_.size());
  children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), hold);
  hold->parent_ = this;
}

void NativeSprite::removeChild(const std::shared_ptr<NativeNode>& child) {
  auto at = std::find(children_.begin(), children_.end(), child);
  if (at == children_.end()) return;
  const auto hold = *at;
  children_.erase(at);
  hold->parent_ = nullptr;
}

bool NativeSprite::contains(const NativeNode* child) const {
  return std::any_of(children_.begin(), children_.end(), [&](const auto& c) { return c.get() == child; });
}

void NativeSprite::fillRect(double x, double y, double width, double height, unsigned rgb) {
  fills_.push_back({{x, y, width, height}, rgb});
}

Rectangle NativeSprite::contentBounds() const {
  bool any = false;
  Rectangle result;
  auto add = [&](const Rectangle& r) {
    // The first area replaces the empty result instead of joining it; otherwise the origin would
    // always be counted in.
    result = any ? result.united(r) : r;
    any = true;
  };
  for (const auto& fill : fills_) add(fill.area);
  for (const auto& child : children_) {
    const Rectangle inner = child->contentBounds();
    // Puts the child's content into this space: inner x 5 and width 20, at position 10 and scale
    // 2, give x 20 and width 40. Hidden children count as well.
    add({child->x + inner.x * child->scaleX, child->y + inner.y * child->scaleY, inner.width * child->scaleX,
         inner.height * child->scaleY});
  }
  return result;
}

void NativeSprite::draw(platform::INativeCanvas& canvas) {
  if (alpha <= 0) return;
  TransformedCanvas inner(canvas, *this);
  for (const auto& fill : fills_)
    inner.fillRect(fill.area.x, fill.area.y, fill.area.width, fill.area.height, fill.rgb, 1);
  // Drawing walks a copy, so a child that changes the list while it draws does not upset the loop.
  const auto snapshot = children_;
  for (const auto& child : snapshot) {
    if (child->visible) child->draw(inner);
  }
}

}  // namespace zandle::display
