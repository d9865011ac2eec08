/*
 * Delivers events synchronously to registered listeners and keeps a log of what was sent. Both
 * kinds of registration, by type string and by C++ class, share one list and go through the same
 * add and remove helpers. A dispatch logs the event first, then walks a copy of that list, so
 * handlers may register, unregister or dispatch again while it runs. Tests read the log through
 * the public vector or as bare type names.
 */
#pragma once

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "game/IGameEventBus.h"

namespace zandle::game::testing {

// A synchronous bus: listeners by type or by class per topic, called in registration order, nested
// dispatches delivered at once. Every dispatch is recorded in the order it was sent.
class FakeGameEventBus : public IGameEventBus {
 public:
  struct Sent {
    std::string type;
    std::string topic;
    std::any data;
  };

  // The unnamed flag is ignored, so it has no effect on order or matching.
  bool addEventListener(const std::string& type, const platform::Listener& listener, bool,
                        const std::string& topic) override {
    return add(Registration{topic, type, std::nullopt, listener});
  }
  void removeEventListener(const std::string& type, const platform::Listener& listener,
                           const std::string& topic) override {
    remove(Registration{topic, type, std::nullopt, listener});
  }
  bool addEventClassListener(std::type_index eventClass, const platform::Listener& listener, bool,
                             const std::string& topic) override {
    return add(Registration{topic, "", eventClass, listener});
  }
  void removeEventClassListener(std::type_index eventClass, const platform::Listener& listener,
                                const std::string& topic) override {
    remove(Registration{topic, "", eventClass, listener});
  }
  bool dispatchEvent(std::shared_ptr<platform::Event> held, const std::string& topic) override {
    platform::Event& event = *held;
    // Logged before any listener runs, so an event dispatched from inside a handler appears after
    // the one that caused it.
    sent.push_back(Sent{event.type(), topic, event.data()});
    // Copies the shared pointers, so a handler that adds or removes listeners can't invalidate
    // this loop. A listener added now waits for the next dispatch.
    const auto snapshot = registrations_;
    for (const auto& registration : snapshot) {
      // A listener removed by an earlier handler is still in the snapshot; the cleared flag is
      // what keeps it from being called.
      if (!registration->active || registration->topic != topic) continue;
      // Class listeners match the exact class of the event: one registered for a base class is not
      // called for a derived event.
      const bool matches = registration->eventClass ? *registration->eventClass == std::type_index(typeid(event))
                                                    : registration->type == event.type();
      if (matches) (*registration->listener)(event);
    }
    return true;
  }

  std::vector<std::string> sentTypes() const {
    std::vector<std::string> types;
    for (const Sent& s : sent) types.push_back(s.type);
    return types;
  }
  std::size_t listenerCount() const { return registrations_.size(); }

  std::vector<Sent> sent;

 private:
  struct Registration {
    std::string topic;
    std::string type;
    std::optional<std::type_index> eventClass;
    platform::Listener listener;
    bool active = true;
    // Identity covers topic, type, class and listener together, so one listener may be registered
    // on two topics, but a full duplicate is refused by add.
    bool same(const Registration& other) const {
      return topic == other.topic && type == other.type && eventClass == other.eventClass && listener == other.listener;
    }
  };
  bool add(Registration registration) {
    for (const auto& existing : registrations_) {
      if (existing->same(registration)) return false;
    }
    registrations_.push_back(std::make_shared<Registration>(std::move(registration)));
    return true;
  }
  void remove(const Registration& registration) {
    for (auto it = registrations_.begin(); it != registrations_.end(); ++it) {
      if ((*it)->same(registration)) {
        (*it)->active = false;
        registrations_.erase(it);
        return;
      }
    }
  }
  std::vector<std::shared_ptr<Registration>> registrations_;
};

}  // namespace zandle::game::testing
