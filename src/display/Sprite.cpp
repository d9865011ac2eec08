/*
 * Keeps an ordered list of shared child pointers, matched by a bare parent pointer in each child.
 * Every change to the list updates both sides, so a child has at most one parent. Drawing walks
 * the list forwards and hit testing walks it backwards, so the topmost child wins a touch. Calls
 * into children can alter the list, so loops use a snapshot or check the size again.
 */
#include "display/Sprite.h"

#include <algorithm>

#include "display/RenderSupport.h"

namespace zandle::display {

Sprite::~Sprite() {
  // Children may outlive this sprite through other owners, and their bare parent pointer would
  // dangle.
  for (auto& child : children_) child->parent_ = nullptr;
}

void Sprite::addChild(const DisplayObjectPtr& child) { addChildAt(child, children_.size()); }

void Sprite::addChildAt(const DisplayObjectPtr& child, std::size_t index) {
  if (!child || child.get() == this) return;
  const DisplayObjectPtr hold = child;  // the caller's pointer may be the slot we erase
  if (child->parent_ == this) {
    children_.erase(children_.begin() + getChildIndex(child.get()));
  } else if (child->parent_) {
    child->parent_->removeChild(child);
  }
  // Clamped after the removal, so the index refers to the list without the child: moving A to 2 in
  // A, B, C gives B, C, A.
  index = std::min(index, children_.size());
  children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), hold);
  hold->parent_ = this;
}

void Sprite::removeChild(const DisplayObjectPtr& child, bool dispose) {
  if (!child || child->parent_ != this) return;
  const DisplayObjectPtr hold = child;
  // The parent check above guarantees the child is in the list, so the index cannot be -1 here.
  children_.erase(children_.begin() + getChildIndex(child.get()));
  hold->parent_ = nullptr;
  if (dispose) hold->dispose();
}

void Sprite::removeChildren() {
  auto old = std::move(children_);
  children_.clear();
  for (auto& child : old) child->parent_ = nullptr;
}

bool Sprite::contains(const DisplayObject* object) const {
  for (auto* node = object; node; node = node->parent()) {
    if (node == this) return true;
  }
  return false;
}

DisplayObjectPtr Sprite::getChildByName(const std::string& name) const {
  for (const auto& child : children_) {
    if (child->name() == name) return child;
  }
  return nullptr;
}

std::ptrdiff_t Sprite::getChildIndex(const DisplayObject* child) const {
  for (std::size_t i = 0; i < children_.size(); ++i) {
    if (children_[i].get() == child) return static_cast<std::ptrdiff_t>(i);
  }
  return -1;
}

Rectangle Sprite::getBounds(const DisplayObject* targetSpace) {
  if (children_.empty()) return DisplayObject::getBounds(targetSpace);
  // A child's bounds may redraw it and change the list under us.
  const auto snapshot = children_;
  Rectangle result = snapshot.front()->getBounds(targetSpace);
  for (std::size_t i = 1; i < snapshot.size(); ++i) result = result.united(snapshot[i]->getBounds(targetSpace));
  return result;
}

std::shared_ptr<DisplayObject> Sprite::hitTest(const Point& local) {
  // A hidden or untouchable sprite hides its whole subtree from touches.
  if (!visible() || !touchable()) return nullptr;
  for (std::size_t i = children_.size(); i-- > 0;) {
    const DisplayObjectPtr child = children_[i];
    // Moves the point into the child's space: for a child shifted by (100, 50), (120, 60) becomes
    // (20, 10).
    const Point inChild = child->transformationMatrix().inverted().apply(local.x, local.y);
    if (auto hit = child->hitTest(inChild)) return hit;
    // A child's test may shrink the list. If it falls to 2 entries while i is 4, i becomes 2 and
    // the next pass looks at index 1.
    if (i > children_.size()) i = children_.size();
  }
  return nullptr;
}

void Sprite::render(RenderSupport& support, const Matrix& matrix, double alpha) {
  // By index, holding each child: a child's render may change this list.
  for (std::size_t i = 0; i < children_.size(); ++i) {
    const DisplayObjectPtr child = children_[i];
    support.renderObject(*child, matrix, alpha);
  }
}

void Sprite::dispose() {
  const auto snapshot = children_;
  for (const auto& child : snapshot) child->dispose();
  DisplayObject::dispose();
}

}  // namespace zandle::display
