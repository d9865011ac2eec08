/*
 * Turns touches into a press look and a "triggered" event. The constructor puts the up state into
 * contents_, and create then subscribes onTouch. A Began touch shows the down state and sets
 * down_, and reset undoes both when the touch strays, ends or the button is enabled or disabled.
 * The release sends the event if down_ is still set by then. The label is a separate field, built
 * on first need and kept above the state inside contents_, so it shrinks with it.
 */
#include "core/ui/guiSystem/UICustomButton.h"

#include <stdexcept>

#include "display/Button.h"
#include "display/Stage.h"
#include "display/TouchEvent.h"
#include "platform/Runtime.h"

namespace zandle::core::ui::guiSystem {

// Listening starts here and not in the constructor, because the subscription takes a weak pointer,
// which needs a shared owner first. An empty text makes no field.
std::shared_ptr<UICustomButton> UICustomButton::create(const std::string& name, core::IApplicationContext* context,
                                                       display::DisplayObjectPtr upState, const std::string& text,
                                                       display::DisplayObjectPtr downState,
                                                       display::DisplayObjectPtr focusImage) {
  if (!upState) throw std::invalid_argument("Texture cannot be null");
  std::shared_ptr<UICustomButton> button(
      new UICustomButton(name, context, std::move(upState), std::move(downState), std::move(focusImage)));
  button->listening_.listenTo(button, display::TouchEvent::TOUCH, std::weak_ptr<UICustomButton>(button),
                              &UICustomButton::onTouch);
  button->setText(text);
  return button;
}

// A missing down state falls back to the up state, so downState_ is then the same object and the
// press is shown by scaling to 0.9. With a separate down state the scale stays 1.0. The up state
// is measured here, so it must not be null.
UICustomButton::UICustomButton(const std::string& name, core::IApplicationContext* context,
                               display::DisplayObjectPtr upState, display::DisplayObjectPtr downState,
                               display::DisplayObjectPtr focusImage)
    : Control(name, context, std::move(focusImage)),
      upState_(std::move(upState)),
      downState_(downState ? std::move(downState) : upState_),
      contents_(std::make_shared<display::Sprite>()),
      scaleWhenDown_(downState_ != upState_ ? 1.0 : 0.9) {
  textBounds_ = {0, 0, upState_->width(), upState_->height()};
  contents_->addChild(upState_);
  addChild(contents_);
}

void UICustomButton::show(const display::DisplayObjectPtr& state) {
  // Callers pass upState_ or downState_ by reference, so this copy keeps the object alive while
  // the children change.
  const auto hold = state;
  for (const auto& other : {upState_, downState_}) {
    // When both states are one object nothing is removed.
    if (other && other != state) contents_->removeChild(other);
  }
  // At the back, so the text stays above the state.
  contents_->addChildAt(state, 0);
}

// Clearing down_ also cancels the press: a later Ended sends nothing until a new Began.
void UICustomButton::reset() {
  down_ = false;
  show(upState_);
  contents_->setScaleX(1);
  contents_->setScaleY(1);
  contents_->setX(0);
  contents_->setY(0);
}

void UICustomButton::setEnabled(bool value) {
  if (enabled_ == value) return;
  enabled_ = value;
  contents_->setAlpha(value ? 1 : alphaWhenDisabled_);
  // Changing the state in the middle of a press drops that press without an event.
  reset();
}

void UICustomButton::onTouch(platform::Event& event) {
  auto* touchEvent = dynamic_cast<display::TouchEvent*>(&event);
  if (!touchEvent) return;
  const display::Touch* touch = touchEvent->getTouch(this);
  // Without hover, the hand shows while a touch on the button goes on.
  const bool hand = touch && useHandCursor_ && enabled_ && touch->phase() != display::TouchPhase::Ended;
  // Set before the enabled check, so a disabled button gives the normal cursor back.
  if (platform::Runtime::hasCurrent())
    platform::Runtime::current().backend().setMouseCursor(hand ? platform::MouseCursor::Hand
                                                               : platform::MouseCursor::Auto);
  if (!touch || !enabled_) return;

  switch (touch->phase()) {
    case display::TouchPhase::Began:
      if (!down_) {
        show(downState_);
        contents_->setScaleX(scaleWhenDown_);
        contents_->setScaleY(scaleWhenDown_);
        // Half of the lost size goes to each side, which keeps the centre still: a state 100 wide
        // at scale 0.9 moves to x 5 and covers 5 to 95.
        contents_->setX((1 - scaleWhenDown_) / 2 * downState_->width());
        contents_->setY((1 - scaleWhenDown_) / 2 * downState_->height());
        down_ = true;
      }
      break;
    case display::TouchPhase::Moved:
      if (down_) {
        const display::Rectangle bounds = getBounds(nullptr);
        const double x = touch->globalX(), y = touch->globalY();
        // Straying further than the margin ends the press for good; moving back does not press
        // again, since only Began sets down_.
        if (x < bounds.x - MAX_DRAG_DIST || y < bounds.y - MAX_DRAG_DIST || x > bounds.right() + MAX_DRAG_DIST ||
            y > bounds.bottom() + MAX_DRAG_DIST)
          reset();
      }
      break;
    case display::TouchPhase::Ended:
      if (down_) {
        // The button is up again before handlers run, so they see isDown() as false and may change
        // the states freely.
        reset();
        const auto hold = self();  // a handler may drop the button
        platform::Event triggered(display::Button::TRIGGERED, true);
        dispatchEvent(triggered);
      }
      break;
  }
}

// Makes the field but does not show it; setText adds it to contents_ once there is text. The font
// and alignment setters can therefore run before any text is set.
void UICustomButton::createTextField() {
  if (textField_) return;
  textField_ = std::make_shared<TextField>(textBounds_.width, textBounds_.height, "");
  textField_->setTouchable(false);
  textField_->setAutoScale(true);
  textField_->setBatchable(true);
  fitTextField();
}

void UICustomButton::fitTextField() {
  if (!textField_) return;
  textField_->setX(textBounds_.x);
  textField_->setY(textBounds_.y);
  textField_->setWidth(textBounds_.width);
  textField_->setHeight(textBounds_.height);
}

void UICustomButton::setText(const std::string& value) {
  if (value.empty()) {
    if (textField_) {
      // The field is emptied and taken off but kept, so its font and alignment return with the
      // next text.
      textField_->setText("");
      contents_->removeChild(textField_);
    }
    return;
  }
  createTextField();
  fitTextField();
  textField_->setText(value);
  // Added last, which puts it above the state; a field already in place is not added twice.
  if (textField_->parent() != contents_.get()) contents_->addChild(textField_);
}

void UICustomButton::setFontName(const std::string& value) {
  createTextField();
  textField_->setFontName(value);
}

void UICustomButton::setFontSize(double value) {
  createTextField();
  textField_->setFontSize(value);
}

void UICustomButton::setFontColor(std::uint32_t value) {
  createTextField();
  textField_->setColor(value);
}

void UICustomButton::setTextVAlign(const std::string& value) {
  createTextField();
  textField_->setVAlign(value);
}

void UICustomButton::setTextHAlign(const std::string& value) {
  createTextField();
  textField_->setHAlign(value);
}

void UICustomButton::setTextBounds(const display::Rectangle& value) {
  textBounds_ = value;
  createTextField();
  fitTextField();
}

void UICustomButton::setUpState(display::DisplayObjectPtr value) {
  if (!value || value == upState_) return;
  // The old state has to go before the member changes, because show removes just the objects that
  // upState_ and downState_ hold at that time. During a press the new state waits for reset to
  // show it.
  if (!down_) contents_->removeChild(upState_);
  upState_ = std::move(value);
  if (!down_) show(upState_);
}

void UICustomButton::setDownState(display::DisplayObjectPtr value) {
  if (!value || value == downState_) return;
  if (down_) contents_->removeChild(downState_);
  downState_ = std::move(value);
  if (down_) show(downState_);
}

// Listening stops first, so no touch reaches a button that is being taken apart. The field is
// disposed directly, as an empty text leaves it outside contents_.
void UICustomButton::destroy() {
  listening_.clear();
  Control::destroy();
  if (textField_) textField_->dispose();
  dispose();
}

}  // namespace zandle::core::ui::guiSystem
