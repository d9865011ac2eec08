/*
 * Swaps one background image between two textures as touches come in and sends TRIGGERED when a
 * held press is released. setDown changes the flag and the texture together, and onTouch and
 * setEnabled go through it.
 */
#include "display/Button.h"

#include "display/TouchEvent.h"
#include "platform/Runtime.h"

namespace zandle::display {

Button::Button(TexturePtr upState, TexturePtr downState)
    : upState_(std::move(upState)),
      downState_(downState ? std::move(downState) : upState_),
      sharedDownState_(downState_ == upState_) {
  background_ = std::make_shared<Image>(upState_);
  addChild(background_);
  // The listener lives in this object's own list, so it cannot outlive it.
  touchListener_ = platform::makeListener([this](platform::Event& event) { onTouch(event); });
  addEventListener(TouchEvent::TOUCH, touchListener_);
}

void Button::setDown(bool down) {
  down_ = down;
  background_->setTexture(down ? downState_ : upState_);
}

void Button::setUpState(TexturePtr texture) {
  if (!texture) return;
  upState_ = std::move(texture);
  if (sharedDownState_) downState_ = upState_;
  // During a press the new texture waits for setDown(false).
  if (!down_) background_->setTexture(upState_);
}

void Button::setEnabled(bool value) {
  if (enabled_ == value) return;
  enabled_ = value;
  // Ends a press in progress, so its release sends nothing.
  setDown(false);
}

void Button::render(RenderSupport& support, const Matrix& matrix, double alpha) {
  // Dimming happens while drawing and leaves the alpha property alone: 0.8 with a factor of 0.5
  // draws at 0.4.
  Sprite::render(support, matrix, enabled_ ? alpha : alpha * alphaWhenDisabled_);
}

void Button::onTouch(platform::Event& event) {
  auto* touchEvent = dynamic_cast<TouchEvent*>(&event);
  if (!touchEvent) return;
  const Touch* touch = touchEvent->getTouch(this);
  // Runs for each phase, and before the enabled check.
  if (touch) prepareTouch(*touch);
  const bool hand = touch && useHandCursor_ && enabled_ && touch->phase() != TouchPhase::Ended;
  if (platform::Runtime::hasCurrent())
    platform::Runtime::current().backend().setMouseCursor(hand ? platform::MouseCursor::Hand
                                                               : platform::MouseCursor::Auto);
  if (!touch || !enabled_) return;
  switch (touch->phase()) {
    case TouchPhase::Began:
      setDown(true);
      break;
    case TouchPhase::Moved:
      if (down_ && parent()) {
        // Bounds and touch are both in the parent's space, so the drag distance is in the parent's
        // units. Without a parent the press simply holds.
        const Rectangle bounds = getBounds(parent());
        const Point at = touch->getLocation(*parent());
        if (at.x < bounds.x - MAX_DRAG_DISTANCE || at.y < bounds.y - MAX_DRAG_DISTANCE ||
            at.x > bounds.right() + MAX_DRAG_DISTANCE || at.y > bounds.bottom() + MAX_DRAG_DISTANCE)
          setDown(false);
      }
      break;
    case TouchPhase::Ended:
      if (down_) {
        // Comes before the event, so handlers find the button up.
        setDown(false);
        const auto hold = self();  // a handler may drop the button
        platform::Event triggered(TRIGGERED, true);
        dispatchEvent(triggered);
      }
      break;
  }
}

}  // namespace zandle::display
