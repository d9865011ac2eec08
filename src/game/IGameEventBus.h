#pragma once

#include <memory>
#include <string>
#include <typeindex>

#include "platform/Event.h"

namespace zandle::game {

// What the game uses of the application's event bus, with the bus's own signatures: listeners by event
// type or by exact event class per topic (the empty text is "no topic"), and synchronous, nested
// dispatch in registration order.
class IGameEventBus {
 public:
  virtual ~IGameEventBus() = default;

  virtual bool addEventListener(const std::string& type, const platform::Listener& listener,
                                bool useWeakReference = false, const std::string& topic = "") = 0;
  virtual void removeEventListener(const std::string& type, const platform::Listener& listener,
                                   const std::string& topic = "") = 0;
  virtual bool addEventClassListener(std::type_index eventClass, const platform::Listener& listener,
                                     bool useWeakReference = false, const std::string& topic = "") = 0;
  virtual void removeEventClassListener(std::type_index eventClass, const platform::Listener& listener,
                                        const std::string& topic = "") = 0;
  virtual bool dispatchEvent(std::shared_ptr<platform::Event> event, const std::string& topic = "") = 0;
};

}  // namespace zandle::game
