/*
 * Gives layout nodes their focus image, child lookup, update pass, click event and copy helpers.
 * The event bus is fetched once in the constructor; without a context there is none, and clicks
 * are dropped silently. Lookup, update and copying consider just those direct children that are
 * controls.
 */
#include "core/ui/guiSystem/Control.h"

#include "core/ui/guiSystem/UIMouseEvent.h"

namespace zandle::core::ui::guiSystem {

Control::Control(const std::string& name, core::IApplicationContext* context, display::DisplayObjectPtr focusImage)
    : focusImage_(std::move(focusImage)) {
  setName(name);
  if (context) eventBus_ = context->getRealization<eventbus::ITovEventBus>();
  if (focusImage_) focused(false);
}

void Control::focused(bool value) {
  if (!focusImage_) return;
  if (value) {
    addChild(focusImage_);
  } else {
    removeChild(focusImage_);
  }
}

ControlPtr Control::getChildControl(const std::string& name) const {
  for (std::size_t i = 0; i < numChildren(); ++i) {
    auto control = std::dynamic_pointer_cast<Control>(getChildAt(i));
    if (control && control->name() == name) return control;
  }
  return nullptr;
}

// Recurses through controls only: one nested inside a plain sprite is not reached. The child count
// is read anew on each pass, since it may change.
void Control::updateLogic(double dT) {
  for (std::size_t i = 0; i < numChildren(); ++i) {
    // Held: a child's step may change this list.
    if (auto control = std::dynamic_pointer_cast<Control>(getChildAt(i))) control->updateLogic(dT);
  }
}

void Control::destroy() {
  removeChildren();
  focusImage_.reset();
}

void Control::onInputClicked() {
  if (!eventBus_) return;
  auto event = std::make_shared<UIMouseEvent>(ON_INPUT_CLICKED);
  eventBus_->dispatchEvent(event, name());
}

void Control::shallowCopy(const Control& source, Control& copy) {
  copy.setX(source.x());
  copy.setY(source.y());
  copy.setScaleX(source.scaleX());
  copy.setScaleY(source.scaleY());
  copy.setRotation(source.rotation());
}

// A child whose clone gives null, as the base class does, is left out together with everything
// below it.
void Control::deepCopy(const Control& source, Control& copy, core::IApplicationContext* context) {
  for (std::size_t i = 0; i < source.numChildren(); ++i) {
    auto child = std::dynamic_pointer_cast<Control>(source.getChildAt(i));
    if (!child) continue;
    if (auto clone = child->clone(context, true)) copy.addChild(clone);
  }
}

}  // namespace zandle::core::ui::guiSystem
