#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>

namespace zandle::platform {

class EventDispatcher;

// An event with a type text. Subclasses add their payload; `data` carries a loose value for events
// that the design describes as "an event with optional data".
class Event {
 public:
  static constexpr const char* COMPLETE = "complete";
  static constexpr const char* ERROR = "error";
  static constexpr const char* PROGRESS = "progress";
  static constexpr const char* ENTER_FRAME = "enterFrame";
  static constexpr const char* ACTIVATE = "activate";
  static constexpr const char* DEACTIVATE = "deactivate";
  static constexpr const char* ADDED_TO_STAGE = "addedToStage";
  static constexpr const char* RESIZE = "resize";

  explicit Event(std::string type, bool bubbles = false, std::any data = {})
      : type_(std::move(type)), bubbles_(bubbles), data_(std::move(data)) {}
  virtual ~Event() = default;
  Event(const Event&) = default;
  Event& operator=(const Event&) = default;

  const std::string& type() const { return type_; }
  bool bubbles() const { return bubbles_; }
  const std::any& data() const { return data_; }
  void setData(std::any data) { data_ = std::move(data); }

  // The object the event was sent to, and the one whose listeners run now (differs while bubbling).
  EventDispatcher* target() const { return target_; }
  EventDispatcher* currentTarget() const { return currentTarget_; }

  void stopPropagation() { propagationStopped_ = true; }
  bool isPropagationStopped() const { return propagationStopped_; }

  // A fresh copy for sending on again: type, bubbling and payload kept, dispatch state reset.
  virtual std::shared_ptr<Event> clone() const { return std::make_shared<Event>(type_, bubbles_, data_); }

 protected:
  void setType(std::string type) { type_ = std::move(type); }

 private:
  friend class EventDispatcher;
  std::string type_;
  bool bubbles_;
  std::any data_;
  EventDispatcher* target_ = nullptr;
  EventDispatcher* currentTarget_ = nullptr;
  bool propagationStopped_ = false;
};

using EventPtr = std::shared_ptr<Event>;
using EventHandler = std::function<void(Event&)>;

// A listener is identified by its handle: adding the same handle twice keeps it once, and the owner
// removes it with the same handle. Owners keep their handles as members.
using Listener = std::shared_ptr<const EventHandler>;

inline Listener makeListener(EventHandler handler) {
  return std::make_shared<const EventHandler>(std::move(handler));
}

// A listener for one event class: events of other classes are passed over.
template <class E, class F>
Listener makeTypedListener(F handler) {
  return makeListener([handler = std::move(handler)](Event& event) {
    if (auto* typed = dynamic_cast<E*>(&event)) handler(*typed);
  });
}

}  // namespace zandle::platform
