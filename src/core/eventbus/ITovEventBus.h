#pragma once

#include <any>
#include <memory>
#include <string>
#include <typeindex>

#include "core/IService.h"
#include "platform/Event.h"

namespace zandle::core::eventbus {

// The one application-wide event bus. Every operation takes a topic, and the empty text `NO_TOPIC`
// (the default) means none: an event sent on a topic reaches only the listeners of that topic, and one
// sent without a topic only the listeners registered without one.
//
// Runtime side (`addEventListener` ... `dispatchEvent`): listeners by event type, and by event class,
// which is the event's exact run-time class (`typeid(MyEvent)`; subclasses are not included). Within a
// topic all listeners that an event reaches run in the order in which they registered, type and class
// listeners together. Events are held by shared_ptr for the dispatch; with pooling on, a poolable
// event goes back to its pool once every listener has run, so a listener copies what it needs.
//
// Display side (`...SceneEvent...`): a table of its own, by type and topic, in registration order.
//
// On both sides a listener is its handle (`platform::Listener`): adding the same handle twice for one
// type (or class) and topic keeps one registration. Listeners may add, remove and dispatch during a
// dispatch: one added then waits for the next dispatch, one removed before its turn is not called. An
// error thrown by a listener passes to the dispatcher's caller; the listeners after it do not run.
// Weak registrations are held like strong ones: the owner keeps its handle and removes it.
class ITovEventBus : public virtual core::IService {
 public:
  static constexpr const char* QUALIFIED_NAME = "zandle.core.eventbus.ITovEventBus";
  static constexpr const char* NO_TOPIC = "";

  // The booleans tell whether something was registered or delivered; nothing relies on them.
  virtual bool addEventListener(const std::string& type, const platform::Listener& listener,
                                bool useWeakReference = false, const std::string& topic = NO_TOPIC) = 0;
  virtual void removeEventListener(const std::string& type, const platform::Listener& listener,
                                   const std::string& topic = NO_TOPIC) = 0;
  virtual bool addEventClassListener(std::type_index eventClass, const platform::Listener& listener,
                                     bool useWeakReference = false, const std::string& topic = NO_TOPIC) = 0;
  virtual void removeEventClassListener(std::type_index eventClass, const platform::Listener& listener,
                                        const std::string& topic = NO_TOPIC) = 0;
  virtual bool dispatchEvent(std::shared_ptr<platform::Event> event, const std::string& topic = NO_TOPIC) = 0;

  virtual void addSceneEventListener(const std::string& type, const platform::Listener& listener,
                                     const std::string& topic = NO_TOPIC) = 0;
  virtual void removeSceneEventListener(const std::string& type, const platform::Listener& listener,
                                        const std::string& topic = NO_TOPIC) = 0;
  virtual void removeAllSceneEventListeners() = 0;
  // The event belongs to the caller, who keeps it for the call; the bus reads only its type.
  virtual void dispatchSceneEvent(platform::Event& event, const std::string& topic = NO_TOPIC) = 0;
  // Sends a plain, not bubbling event of that type carrying the data.
  virtual void dispatchSceneEventWith(const std::string& type, std::any data = {},
                                      const std::string& topic = NO_TOPIC) = 0;
};

}  // namespace zandle::core::eventbus
