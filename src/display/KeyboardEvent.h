#pragma once

#include "platform/Event.h"

namespace zandle::display {

// Sent by the framework's stage when a key is let go. Escape is 27.
class KeyboardEvent : public platform::Event {
 public:
  static constexpr const char* KEY_UP = "keyUp";
  static constexpr int ESCAPE = 27;

  KeyboardEvent(std::string type, int keyCode) : Event(std::move(type)), keyCode_(keyCode) {}
  int keyCode() const { return keyCode_; }

  std::shared_ptr<Event> clone() const override { return std::make_shared<KeyboardEvent>(type(), keyCode_); }

 private:
  int keyCode_;
};

}  // namespace zandle::display
