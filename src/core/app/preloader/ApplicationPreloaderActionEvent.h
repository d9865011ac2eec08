/*
 * Carries the outcome of one preloading action, completed or failed, to the listeners on that
 * action.
 */
#pragma once

#include <memory>

#include "platform/Event.h"

namespace zandle::core::app::preloader {

class IApplicationPreloaderAction;

class ApplicationPreloaderActionEvent : public platform::Event {
 public:
  static constexpr const char* EVENT_ACTION_COMPLETED = "event.preloaderAction.completed";
  static constexpr const char* EVENT_ACTION_FAILED = "event.preloaderAction.failed";

  ApplicationPreloaderActionEvent(std::string type, IApplicationPreloaderAction* action, bool bubbles = false)
      : Event(std::move(type), bubbles), _action(action) {}
  IApplicationPreloaderAction* action() const { return _action; }
  std::shared_ptr<Event> clone() const override {
    return std::make_shared<ApplicationPreloaderActionEvent>(type(), _action, bubbles());
  }

 private:
  // Not owned, so it may be used only while the action lives; a clone holds the same pointer.
  IApplicationPreloaderAction* _action;
};

}  // namespace zandle::core::app::preloader
