/*
 * Carries the registrator's news to its listeners: the whole context is ready, or one module was
 * initialized again, in which case the data holds that module.
 */
#pragma once

#include <any>
#include <memory>

#include "platform/Event.h"

namespace zandle::core::modules {

class ApplicationContextEvent : public platform::Event {
 public:
  static constexpr const char* EVENT_CONTEXT_INITIALIZED = "event.appContext.initialized";
  static constexpr const char* EVENT_MODULE_REINITIALIZED = "event.appContext.moduleReinitialized";

  explicit ApplicationContextEvent(std::string type, std::any data = {}, bool bubbles = false)
      : Event(std::move(type), bubbles, std::move(data)) {}
  // Copies the type, data and bubbling flag into a new event.
  std::shared_ptr<Event> clone() const override {
    return std::make_shared<ApplicationContextEvent>(type(), data(), bubbles());
  }
};

}  // namespace zandle::core::modules
