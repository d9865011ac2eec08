#include "display/Button.h"

#include "display/TouchEvent.h"

namespace zandle::display {

Button::Button(TexturePtr upState, TexturePtr downState)
    : upState_(std::move(upState)), downState_(downState ? std::move(downState) : upState_) {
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

void Button::onTouch(platform::Event& event) {
  auto* touchEvent = dynamic_cast<TouchEvent*>(&event);
  if (!touchEvent) return;
  const Touch* touch = touchEvent->getTouch(this);
  if (!touch) return;
  switch (touch->phase()) {
    case TouchPhase::Began:
      setDown(true);
      break;
    case TouchPhase::Moved:
      if (down_ && parent()) {
        const Rectangle bounds = getBounds(parent());
        const Point at = touch->getLocation(*parent());
        if (at.x < bounds.x - MAX_DRAG_DISTANCE || at.y < bounds.y - MAX_DRAG_DISTANCE ||
            at.x > bounds.right() + MAX_DRAG_DISTANCE || at.y > bounds.bottom() + MAX_DRAG_DISTANCE)
          setDown(false);
      }
      break;
    case TouchPhase::Ended:
      if (down_) {
        setDown(false);
        const auto hold = self();  // a handler may drop the button
        platform::Event triggered(TRIGGERED, true);
        dispatchEvent(triggered);
      }
      break;
  }
}

}  // namespace zandle::display
