/*
 * Holds the stage's size and activity and the ordered list of overlay objects. Changes to stage
 * size and activity are announced as events only when the value differs. Each child's stage
 * pointer mirrors its membership in the list, and the frame and draw loops rely on it to skip
 * children removed midway.
 */
#include "platform/NativeStage.h"

#include <algorithm>

namespace zandle::platform {

void NativeStage::setSize(int width, int height) {
  if (width == width_ && height == height_) return;
  width_ = width;
  height_ = height;
  dispatchEventType(Event::RESIZE);
}

void NativeStage::setFullScreenSize(int width, int height) {
  fullScreenWidth_ = width;
  fullScreenHeight_ = height;
}

void NativeStage::setActive(bool active) {
  if (active == active_) return;
  active_ = active;
  dispatchEventType(active ? Event::ACTIVATE : Event::DEACTIVATE);
}

void NativeStage::addChild(const std::shared_ptr<NativeDisplayObject>& child) { addChildAt(child, children_.size()); }

// Adding a child already here moves it. The index counts after the removal and is capped at the
// end: in A, B, C, adding A at 2 gives B, C, A. The event goes last, so its handlers find the
// child in place.
void NativeStage::addChildAt(const std::shared_ptr<NativeDisplayObject>& child, std::size_t index) {
  if (!child) return;
  removeChild(child);
  index = std::min(index, children_.size());
  children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), child);
  child->stage_ = this;
  child->dispatchEventType(Event::ADDED_TO_STAGE);
}

void NativeStage::removeChild(const std::shared_ptr<NativeDisplayObject>& child) {
  auto at = std::find(children_.begin(), children_.end(), child);
  if (at == children_.end()) return;
  (*at)->stage_ = nullptr;
  children_.erase(at);
}

bool NativeStage::contains(const std::shared_ptr<NativeDisplayObject>& child) const {
  return std::find(children_.begin(), children_.end(), child) != children_.end();
}

void NativeStage::sendEnterFrame() {
  dispatchEventType(Event::ENTER_FRAME);
  // Handlers may add or remove children, which would invalidate iterators into the live list. The
  // copy also keeps each child alive during the loop; one added now waits for the next frame.
  const auto snapshot = children_;
  for (const auto& child : snapshot)
    if (child->stage_ == this) child->dispatchEventType(Event::ENTER_FRAME);
}

// Draws in list order, so later children cover earlier ones.
void NativeStage::drawOverlay(INativeCanvas& canvas) {
  const auto snapshot = children_;
  for (const auto& child : snapshot)
    if (child->visible && child->stage_ == this) child->draw(canvas);
}

}  // namespace zandle::platform
