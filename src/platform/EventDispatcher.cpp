/*
 * Keeps listeners per event type in the order they were added and calls them synchronously. Both
 * dispatch methods reset the event's target and stop flag, then run deliver on the source and
 * along a chain of objects until propagation is stopped. Lists and snapshots share their entries,
 * so clearing an entry's active flag also reaches a dispatch already under way.
 */
#include "platform/EventDispatcher.h"

#include <algorithm>

namespace zandle::platform {

void EventDispatcher::addEventListener(const std::string& type, const Listener& listener) {
  if (!listener) return;
  auto& list = listeners_[type];
  for (const auto& entry : list)
    if (entry->listener == listener) return;
  list.push_back(std::make_shared<Entry>(Entry{listener, true}));
}

void EventDispatcher::removeEventListener(const std::string& type, const Listener& listener) {
  auto found = listeners_.find(type);
  if (found == listeners_.end()) return;
  auto& list = found->second;
  auto at = std::find_if(list.begin(), list.end(), [&](const auto& e) { return e->listener == listener; });
  if (at == list.end()) return;
  (*at)->active = false;
  list.erase(at);
}

bool EventDispatcher::hasEventListener(const std::string& type) const {
  auto found = listeners_.find(type);
  return found != listeners_.end() && !found->second.empty();
}

void EventDispatcher::removeAllEventListeners() {
  for (auto& [type, list] : listeners_)
    for (auto& entry : list) entry->active = false;
  listeners_.clear();
}

void EventDispatcher::deliver(Event& event) {
  auto found = listeners_.find(event.type());
  if (found == listeners_.end() || found->second.empty()) return;
  // The snapshot keeps every entry (and its handler) alive even if the list changes under us.
  const std::vector<std::shared_ptr<Entry>> snapshot = found->second;
  event.currentTarget_ = this;
  // The stop flag is not looked at here: after stopPropagation the other listeners of this object
  // still run, and only later objects in the chain are skipped.
  for (const auto& entry : snapshot) {
    if (!entry->active) continue;
    Listener hold = entry->listener;
    (*hold)(event);
  }
}

bool EventDispatcher::dispatchEvent(Event& event) {
  // Gives null, where shared_from_this would throw, if no shared_ptr owns this object; the caller
  // must then keep it alive.
  std::shared_ptr<EventDispatcher> self = weak_from_this().lock();
  event.target_ = this;
  event.propagationStopped_ = false;
  if (!event.bubbles()) {
    deliver(event);
    return !event.propagationStopped_;
  }
  std::vector<std::shared_ptr<EventDispatcher>> chain;
  // Collected before any listener runs, so one that detaches this object does not change the path.
  for (auto parent = bubbleParent(); parent; parent = parent->bubbleParent()) chain.push_back(parent);
  deliver(event);
  for (const auto& next : chain) {
    if (event.propagationStopped_) break;
    next->deliver(event);
  }
  return !event.propagationStopped_;
}

bool EventDispatcher::dispatchEventAlong(Event& event, const std::vector<std::shared_ptr<EventDispatcher>>& chain) {
  std::shared_ptr<EventDispatcher> self = weak_from_this().lock();
  event.target_ = this;
  event.propagationStopped_ = false;
  deliver(event);
  for (const auto& next : chain) {
    if (event.propagationStopped_) break;
    if (next) next->deliver(event);
  }
  return !event.propagationStopped_;
}

}  // namespace zandle::platform
