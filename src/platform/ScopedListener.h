#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "platform/EventDispatcher.h"

namespace zandle::platform {

// Makes a listener that runs `handler(owner, event)` only while `owner` lives, holding the owner for
// the whole call: a listener that drops the owner's last reference (a screen closed inside its own
// event) cannot pull it away mid-call. `handler` is a callable taking (Owner&, Event&), a member
// function `void (Owner::*)(Event&)` or one taking nothing.
template <class Owner, class Handler>
Listener makeOwnedListener(const std::weak_ptr<Owner>& owner, Handler handler) {
  return makeListener([owner, handler = std::move(handler)](Event& event) {
    const std::shared_ptr<Owner> self = owner.lock();
    if (!self) return;
    if constexpr (std::is_member_function_pointer_v<Handler>) {
      if constexpr (std::is_invocable_v<Handler, Owner&, Event&>) {
        ((*self).*handler)(event);
      } else {
        ((*self).*handler)();
      }
    } else if constexpr (std::is_invocable_v<Handler, Owner&, Event&>) {
      handler(*self, event);
    } else {
      handler(*self);
    }
  });
}

// An event source's weak pointer to itself as its own class, for making owned listeners from inside
// it; empty while no shared pointer holds it.
template <class Self>
requires std::is_base_of_v<EventDispatcher, Self> std::weak_ptr<Self> weakSelf(Self& self) {
  return std::static_pointer_cast<Self>(self.weak_from_this().lock());
}

// One registration on an event source, removed when this object is reset, reassigned or destroyed.
// The source is held weakly, so the listener never keeps it alive; a source that is gone needs no
// removal. Safe to reset from inside the listener's own call: the dispatch holds the handler.
class ScopedListener {
 public:
  ScopedListener() = default;
  ScopedListener(const std::shared_ptr<EventDispatcher>& source, std::string type, Listener listener)
      : source_(source), type_(std::move(type)), listener_(std::move(listener)) {
    if (source) source->addEventListener(type_, listener_);
  }
  ~ScopedListener() { reset(); }
  ScopedListener(const ScopedListener&) = delete;
  ScopedListener& operator=(const ScopedListener&) = delete;
  ScopedListener(ScopedListener&& other) noexcept { *this = std::move(other); }
  ScopedListener& operator=(ScopedListener&& other) noexcept {
    if (this != &other) {
      reset();
      source_ = std::move(other.source_);
      type_ = std::move(other.type_);
      listener_ = std::move(other.listener_);
      other.source_.reset();
      other.listener_.reset();
    }
    return *this;
  }

  void reset() {
    if (!listener_) return;
    if (const auto source = source_.lock()) source->removeEventListener(type_, listener_);
    source_.reset();
    listener_.reset();
  }

  bool active() const { return listener_ != nullptr && !source_.expired(); }
  const std::string& type() const { return type_; }

 private:
  std::weak_ptr<EventDispatcher> source_;
  std::string type_;
  Listener listener_;
};

}  // namespace zandle::platform
