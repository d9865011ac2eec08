#pragma once

#include <memory>

#include "platform/Event.h"

namespace zandle::core::app {

// Sent on the event bus without a topic when the app comes to the front or goes to the background.
class ApplicationEvent : public platform::Event {
 public:
  static constexpr const char* ACTIVATE_APP = "event.app.activateApp";
  static constexpr const char* DEACTIVATE_APP = "event.app.deactivateApp";

  explicit ApplicationEvent(std::string type) : Event(std::move(type)) {}
  std::shared_ptr<Event> clone() const override { return std::make_shared<ApplicationEvent>(type()); }
};

}  // namespace zandle::core::app
