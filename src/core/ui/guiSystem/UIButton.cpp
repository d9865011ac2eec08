/*
 * Wraps a framework button in a control, with an optional label and an optional touch area. Before
 * the inner button handles a touch, it calls back into applyCollider, which enables or disables it
 * by position; its TRIGGERED event then reaches onButtonClicked. The inner button and the listener
 * know this control only weakly, so neither keeps it alive.
 */
#include "core/ui/guiSystem/UIButton.h"

#include "core/ui/guiSystem/CircleCollider.h"

namespace zandle::core::ui::guiSystem {

// Checks the collider before the button reacts to the touch, so that the first press inside the
// circle after one outside it still counts.
class UIButton::ColliderButton : public display::Button {
 public:
  using Button::Button;
  // Weak because the control owns this button; a shared pointer would form a cycle.
  std::weak_ptr<UIButton> owner;

 protected:
  void prepareTouch(const display::Touch& touch) override {
    if (const auto control = owner.lock()) control->applyCollider(touch);
  }
};

std::shared_ptr<UIButton> UIButton::create(const std::string& name, core::IApplicationContext* context,
                                           display::TexturePtr upTexture, display::TexturePtr downTexture,
                                           std::optional<UITextFormat> format, display::DisplayObjectPtr focusImage) {
  std::shared_ptr<UIButton> button(new UIButton(name, context, std::move(upTexture), std::move(downTexture),
                                                std::move(format), std::move(focusImage)));
  // Has to follow construction: listen takes a weak pointer to the control, which needs a
  // shared_ptr that already owns it.
  button->listen();
  return button;
}

UIButton::UIButton(const std::string& name, core::IApplicationContext* context, display::TexturePtr upTexture,
                   display::TexturePtr downTexture, std::optional<UITextFormat> format,
                   display::DisplayObjectPtr focusImage)
    : Control(name, context, std::move(focusImage)),
      button_(std::make_shared<ColliderButton>(std::move(upTexture), std::move(downTexture))),
      format_(format.value_or(UITextFormat(0, 0, ""))) {
  addChild(button_);
  if (format) setText(format->text);
}

void UIButton::listen() {
  const std::weak_ptr<UIButton> self = this->self<UIButton>();
  std::static_pointer_cast<ColliderButton>(button_)->owner = self;
  listening_.listenTo(button_, display::Button::TRIGGERED, self,
                      [](UIButton& owner, platform::Event& event) { owner.onButtonClicked(event); });
}

void UIButton::setText(const std::string& value) {
  format_.text = value;
  if (!label_) {
    // The label is made on the first text that is not empty. After that, an empty text just blanks
    // it.
    if (value.empty()) return;
    // The label spans the button, centred as the framework's button label is.
    label_ = std::make_shared<TextField>(button_->width(), button_->height(), value, format_.fontName, format_.fontSize,
                                         format_.color);
    label_->setTouchable(false);
    button_->addChild(label_);
    return;
  }
  label_->setText(value);
}

std::string UIButton::text() const { return label_ ? label_->text() : ""; }

void UIButton::addCircleCollider(double radius) { addCustomCollider(std::make_shared<CircleCollider>(radius)); }

// The centre is fixed from the size at this moment, (100, 40) for a 200 by 80 button, and does not
// follow later size changes. Null takes the collider away.
void UIButton::addCustomCollider(std::shared_ptr<BaseCollider> collider) {
  collider_ = std::move(collider);
  if (!collider_) return;
  collider_->x = width() / 2;
  collider_->y = height() / 2;
  // applyCollider disables the button for touches outside the area, and this stops it from fading
  // when that happens.
  button_->setAlphaWhenDisabled(1);
  button_->setUseHandCursor(false);
}

void UIButton::applyCollider(const display::Touch& touch) {
  if (!collider_) return;
  const display::Point centre = localToGlobal({collider_->x, collider_->y});
  // Both points are global, so the radius is too: centre (300, 200) and touch (330, 240) are 50
  // apart, which a radius of 50 still accepts.
  const bool inside = collider_->hitTestPoint({touch.globalX() - centre.x, touch.globalY() - centre.y});
  button_->setUseHandCursor(inside);
  button_->setEnabled(inside);
}

void UIButton::destroy() {
  // Listening and the owner link are cut first, so no touch or trigger reaches this control while
  // it is taken apart.
  listening_.clear();
  std::static_pointer_cast<ColliderButton>(button_)->owner.reset();
  removeChildren();
  Control::destroy();
}

ControlPtr UIButton::clone(core::IApplicationContext* context, bool recursive) {
  UITextFormat format(0, 0, text(), format_.fontName, format_.fontSize, format_.color, format_.align, format_.bold);
  auto copy = create(name(), context, upState(), nullptr, format);
  shallowCopy(*this, *copy);
  // The inner button is not a Control, so deepCopy passes over it; create has already made the
  // copy's own button and label.
  if (recursive) deepCopy(*this, *copy, context);
  return copy;
}

}  // namespace zandle::core::ui::guiSystem
