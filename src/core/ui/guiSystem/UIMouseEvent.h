/*
 * An event that carries a control's name beside its type and bubbling flag, with a clone that
 * keeps the three.
 */
#pragma once

#include <memory>
#include <string>

#include "platform/Event.h"

namespace zandle::core::ui::guiSystem {

class UIMouseEvent : public platform::Event {
 public:
  // The third argument is accepted but has no effect.
  explicit UIMouseEvent(std::string type, bool bubbles = false, bool /*cancelable*/ = false)
      : Event(std::move(type), bubbles) {}

  std::string controlName;

  std::shared_ptr<Event> clone() const override {
    auto copy = std::make_shared<UIMouseEvent>(type(), bubbles());
    copy->controlName = controlName;
    return copy;
  }
};

}  // namespace zandle::core::ui::guiSystem
