#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/Event.h"

namespace zandle::platform {

// The event-source base of the runtime.
//
// Safe by construction: a listener may add or remove listeners (itself included) while it runs;
// listeners added during a dispatch wait for the next one, listeners removed during a dispatch are
// not called any more. The source and the handler being run are held alive for the call.
class EventDispatcher : public std::enable_shared_from_this<EventDispatcher> {
 public:
  EventDispatcher() = default;
  virtual ~EventDispatcher() = default;
  EventDispatcher(const EventDispatcher&) = delete;
  EventDispatcher& operator=(const EventDispatcher&) = delete;

  void addEventListener(const std::string& type, const Listener& listener);
  void removeEventListener(const std::string& type, const Listener& listener);
  bool hasEventListener(const std::string& type) const;
  void removeAllEventListeners();

  // Sends the event to this object's listeners (and, for a bubbling event, up the parent chain taken
  // at the start of the dispatch). Gives false when a listener stopped the propagation.
  bool dispatchEvent(Event& event);
  bool dispatchEvent(const EventPtr& event) { return event ? dispatchEvent(*event) : false; }
  // Sends the event to this object and then along a chain of objects fixed by the caller (the display
  // layer keeps a touch with the ancestors its target had when it began).
  bool dispatchEventAlong(Event& event, const std::vector<std::shared_ptr<EventDispatcher>>& chain);
  bool dispatchEventType(const std::string& type) {
    Event event(type);
    return dispatchEvent(event);
  }

 protected:
  // The next object a bubbling event reaches; the display tree gives the parent.
  virtual std::shared_ptr<EventDispatcher> bubbleParent() const { return nullptr; }

  // Runs only this object's listeners for the event.
  void deliver(Event& event);

 private:
  struct Entry {
    Listener listener;
    bool active = true;
  };
  std::unordered_map<std::string, std::vector<std::shared_ptr<Entry>>> listeners_;
};

}  // namespace zandle::platform
