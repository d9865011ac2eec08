#pragma once

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "core/common/ErrorLog.h"
#include "core/eventbus/ITovEventBus.h"
#include "platform/ScopedListener.h"

namespace zandle::core::eventbus {

// A typed event names its type text, its topic, its event class and the one payload type it carries:
//
//   struct GameScoreChanged {
//     static constexpr const char* TYPE = "event.gameplay.gameScoreChanged";
//     static constexpr const char* TOPIC = "eventBus.topic.gameplay";
//     using Event = game::GameplayEvent;   // constructible from (type, std::any payload)
//     using Payload = int;                 // void for an event without one
//   };
//
// Sending and listening through the trait fix the payload's type at compile time.
template <class T>
concept TypedEvent = requires {
  { T::TYPE } -> std::convertible_to<const char*>;
  { T::TOPIC } -> std::convertible_to<const char*>;
  typename T::Event;
  typename T::Payload;
};

namespace detail {
// The event classes take (type, data) or, as the runtime's plain event does, (type, bubbles, data).
template <class E>
std::shared_ptr<E> makeEventWith(const char* type, std::any data) {
  if constexpr (std::is_constructible_v<E, std::string, std::any>) {
    return std::make_shared<E>(type, std::move(data));
  } else {
    return std::make_shared<E>(type, false, std::move(data));
  }
}

// Whether `Handler` can take a typed event for its owner: (Owner&, payload) or a member function of
// Owner taking the payload, or nothing for an event without one.
template <class T, class Owner, class Handler, bool = std::is_void_v<typename T::Payload>>
struct HandlesEvent : std::is_invocable<const Handler&, Owner&> {};
template <class T, class Owner, class Handler>
struct HandlesEvent<T, Owner, Handler, false> : std::is_invocable<const Handler&, Owner&, const typename T::Payload&> {
};
}  // namespace detail

// Sends a typed event. The payload is stored as exactly `T::Payload`, whatever converts to it.
template <TypedEvent T>
requires(!std::is_void_v<typename T::Payload>) bool send(ITovEventBus& bus, typename T::Payload payload) {
  return bus.dispatchEvent(detail::makeEventWith<typename T::Event>(T::TYPE, std::any(std::move(payload))), T::TOPIC);
}

template <TypedEvent T>
requires std::is_void_v<typename T::Payload>
bool send(ITovEventBus& bus) { return bus.dispatchEvent(std::make_shared<typename T::Event>(T::TYPE), T::TOPIC); }

// The registrations one object makes on the bus and on event sources, removed together at `clear()`
// or when this object goes (keep it as a member of its owner). Handlers run only while their owner
// lives and hold the owner for the call, so an owner dropped inside its own event, or by a listener
// before it, is never called on after it has gone. Safe to use from inside a dispatch: the bus defers
// removals to the end of the outermost dispatch, and a handler removed before its turn is not called.
// The bus is held weakly: registrations on a bus that has gone need no removal.
class Subscriptions {
 public:
  Subscriptions() = default;
  explicit Subscriptions(const std::shared_ptr<ITovEventBus>& bus) : bus_(bus) {}
  ~Subscriptions() { clear(); }
  Subscriptions(const Subscriptions&) = delete;
  Subscriptions& operator=(const Subscriptions&) = delete;

  // Registrations made later go to this bus; earlier ones stay where they were made.
  void setBus(const std::shared_ptr<ITovEventBus>& bus) { bus_ = bus; }
  std::shared_ptr<ITovEventBus> bus() const { return bus_.lock(); }

  // An event type on a topic. `handler`: (Owner&, Event&), (Owner&), or a member function of Owner
  // taking (Event&) or nothing.
  template <class Owner, class Handler>
  void on(const std::string& type, const std::shared_ptr<Owner>& owner, Handler handler,
          const std::string& topic = ITovEventBus::NO_TOPIC) {
    addType(type, platform::makeOwnedListener(std::weak_ptr<Owner>(owner), std::move(handler)), topic);
  }
  template <class Owner, class Handler>
  void on(const std::string& type, const std::weak_ptr<Owner>& owner, Handler handler,
          const std::string& topic = ITovEventBus::NO_TOPIC) {
    addType(type, platform::makeOwnedListener(owner, std::move(handler)), topic);
  }

  // A display-side (scene) event type on a topic; the same handler forms as `on`.
  template <class Owner, class Handler>
  void onScene(const std::string& type, const std::weak_ptr<Owner>& owner, Handler handler,
               const std::string& topic = ITovEventBus::NO_TOPIC) {
    const auto bus = bus_.lock();
    if (!bus) {
      core::ErrorLog::add("No event bus to listen on for \"" + type + "\"");
      return;
    }
    platform::Listener listener = platform::makeOwnedListener(owner, std::move(handler));
    bus->addSceneEventListener(type, listener, topic);
    registrations_.push_back({false, type, std::nullopt, std::move(listener), topic, true});
  }
  template <class Owner, class Handler>
  void onScene(const std::string& type, const std::shared_ptr<Owner>& owner, Handler handler,
               const std::string& topic = ITovEventBus::NO_TOPIC) {
    onScene(type, std::weak_ptr<Owner>(owner), std::move(handler), topic);
  }

  // An event class (its exact run-time class) on a topic; the handler receives the event as E.
  template <class E, class Owner, class Handler>
  void onClass(const std::weak_ptr<Owner>& owner, Handler handler, const std::string& topic = ITovEventBus::NO_TOPIC) {
    auto typed = [handler = std::move(handler)](Owner& self, platform::Event& event) {
      if (auto* e = dynamic_cast<E*>(&event)) {
        if constexpr (std::is_member_function_pointer_v<Handler>) {
          (self.*handler)(*e);
        } else {
          handler(self, *e);
        }
      }
    };
    addClass(typeid(E), platform::makeOwnedListener(owner, std::move(typed)), topic);
  }

  // A typed event: the handler takes the payload (by value or const reference), or nothing for an
  // event without one. An event of that type sent with another payload, by code that bypasses
  // `send<T>`, is a soft fault rather than a silent drop.
  template <TypedEvent T, class Owner, class Handler>
  requires detail::HandlesEvent<T, Owner, Handler>::value void listen(const std::weak_ptr<Owner>& owner,
                                                                      Handler handler) {
    using Payload = typename T::Payload;
    auto typed = [handler = std::move(handler)](Owner& self, platform::Event& event) {
      if constexpr (std::is_void_v<Payload>) {
        if constexpr (std::is_member_function_pointer_v<Handler>) {
          (self.*handler)();
        } else {
          handler(self);
        }
      } else {
        const auto* payload = std::any_cast<Payload>(&event.data());
        if (!payload) {
          core::ErrorLog::add(std::string("Event \"") + T::TYPE + "\" carries a payload of the wrong type");
          return;
        }
        if constexpr (std::is_member_function_pointer_v<Handler>) {
          (self.*handler)(*payload);
        } else {
          handler(self, *payload);
        }
      }
    };
    addType(T::TYPE, platform::makeOwnedListener(owner, std::move(typed)), T::TOPIC);
  }
  template <TypedEvent T, class Owner, class Handler>
  requires detail::HandlesEvent<T, Owner, Handler>::value void listen(const std::shared_ptr<Owner>& owner,
                                                                      Handler handler) {
    listen<T>(std::weak_ptr<Owner>(owner), std::move(handler));
  }

  // An event of a plain event source (a file, a loader, the stage, a display object).
  template <class Owner, class Handler>
  void listenTo(const std::shared_ptr<platform::EventDispatcher>& source, const std::string& type,
                const std::weak_ptr<Owner>& owner, Handler handler) {
    sources_.emplace_back(source, type, platform::makeOwnedListener(owner, std::move(handler)));
  }
  template <class Owner, class Handler>
  void listenTo(const std::shared_ptr<platform::EventDispatcher>& source, const std::string& type,
                const std::shared_ptr<Owner>& owner, Handler handler) {
    listenTo(source, type, std::weak_ptr<Owner>(owner), std::move(handler));
  }

  // Removes every registration on that source made through this object (and only those).
  void stopListeningTo(const std::shared_ptr<platform::EventDispatcher>& source) {
    std::vector<SourceEntry> kept;
    for (auto& entry : sources_) {
      if (!entry.isOn(source)) kept.push_back(std::move(entry));
    }
    sources_ = std::move(kept);
  }

  // Removes every registration made through this object. Registrations may be made again afterwards.
  void clear() {
    std::vector<Registration> registrations = std::move(registrations_);
    registrations_.clear();
    if (const auto bus = bus_.lock()) {
      for (const auto& r : registrations) {
        if (r.scene) {
          bus->removeSceneEventListener(r.type, r.listener, r.topic);
        } else if (r.byClass) {
          bus->removeEventClassListener(*r.eventClass, r.listener, r.topic);
        } else {
          bus->removeEventListener(r.type, r.listener, r.topic);
        }
      }
    }
    std::vector<SourceEntry> sources = std::move(sources_);
    sources_.clear();
  }

  bool empty() const { return registrations_.empty() && sources_.empty(); }

 private:
  struct Registration {
    bool byClass = false;
    std::string type;
    std::optional<std::type_index> eventClass;
    platform::Listener listener;
    std::string topic;
    bool scene = false;
  };

  class SourceEntry : public platform::ScopedListener {
   public:
    SourceEntry(const std::shared_ptr<platform::EventDispatcher>& source, std::string type, platform::Listener listener)
        : ScopedListener(source, std::move(type), std::move(listener)), source_(source) {}
    bool isOn(const std::shared_ptr<platform::EventDispatcher>& source) const {
      return !source_.owner_before(source) && !source.owner_before(source_);
    }

   private:
    std::weak_ptr<platform::EventDispatcher> source_;
  };

  void addType(const std::string& type, platform::Listener listener, const std::string& topic) {
    const auto bus = bus_.lock();
    if (!bus) {
      core::ErrorLog::add("No event bus to listen on for \"" + type + "\"");
      return;
    }
    bus->addEventListener(type, listener, false, topic);
    registrations_.push_back({false, type, std::nullopt, std::move(listener), topic});
  }

  void addClass(std::type_index eventClass, platform::Listener listener, const std::string& topic) {
    const auto bus = bus_.lock();
    if (!bus) {
      core::ErrorLog::add(std::string("No event bus to listen on for class ") + eventClass.name());
      return;
    }
    bus->addEventClassListener(eventClass, listener, false, topic);
    registrations_.push_back({true, {}, eventClass, std::move(listener), topic});
  }

  std::weak_ptr<ITovEventBus> bus_;
  std::vector<Registration> registrations_;
  std::vector<SourceEntry> sources_;
};

}  // namespace zandle::core::eventbus
