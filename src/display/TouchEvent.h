#pragma once

#include <optional>
#include <vector>

#include "display/Touch.h"
#include "platform/Event.h"

namespace zandle::display {

// "touch": bubbles from the object the touch began on up through the ancestors it had then.
class TouchEvent : public platform::Event {
 public:
  static constexpr const char* TOUCH = "touch";

  explicit TouchEvent(std::vector<Touch> touches) : Event(TOUCH, true), touches_(std::move(touches)) {}

  const std::vector<Touch>& touches() const { return touches_; }
  // The first touch that concerns the object (begun on it or under it), optionally in one phase.
  const Touch* getTouch(const DisplayObject* object, std::optional<TouchPhase> phase = std::nullopt) const {
    for (const auto& touch : touches_) {
      if (touch.concerns(object) && (!phase || touch.phase() == *phase)) return &touch;
    }
    return nullptr;
  }

  std::shared_ptr<Event> clone() const override { return std::make_shared<TouchEvent>(touches_); }

 private:
  std::vector<Touch> touches_;
};

}  // namespace zandle::display
