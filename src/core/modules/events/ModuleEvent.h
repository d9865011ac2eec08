/*
 * Carries a module's completion report, plain or with errors, to the registrator, which reads the
 * sender from module().
 */
#pragma once

#include <memory>

#include "platform/Event.h"

namespace zandle::core::modules {

class IModule;

class ModuleEvent : public platform::Event {
 public:
  static constexpr const char* EVENT_MODULE_INITIALIZED = "event.modules.moduleInitialized";
  static constexpr const char* EVENT_MODULE_INITIALIZED_WITH_ERRORS = "event.modules.moduleInitializedWithErrors";

  ModuleEvent(std::string type, IModule* module, bool bubbles = false)
      : Event(std::move(type), bubbles), module_(module) {}
  IModule* module() const { return module_; }
  std::shared_ptr<Event> clone() const override { return std::make_shared<ModuleEvent>(type(), module_, bubbles()); }

 private:
  // Not owned, and a clone points to the same module; handleReport takes its own shared hold
  // before going on.
  IModule* module_;
};

}  // namespace zandle::core::modules
