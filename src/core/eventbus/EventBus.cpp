/*
 * Keeps listeners per topic, by event type and by exact class, and calls the matching ones
 * synchronously. Adding creates the topic and list on demand, while removing and dispatching only
 * look them up. One counter numbers the registrations of both kinds, which lets a dispatch merge
 * two lists into a single order. Removal goes through the shared mark-and-purge helper, so
 * positions stay valid while a dispatch is walking a list.
 */
#include "core/eventbus/EventBus.h"

#include <algorithm>

namespace zandle::core::eventbus {

bool EventBus::add(List& list, const platform::Listener& listener) {
  if (!listener) return false;
  // A record marked as removed does not count as a duplicate: a listener removed and added again
  // during a dispatch gets a new record with a later order.
  for (const auto& registration : list)
    if (registration.listener == listener && !registration.isRemoved) return false;
  list.push_back(Registration{listener, nextOrder_++, false});
  return true;
}

void EventBus::remove(List* list, const platform::Listener& listener) {
  if (!list) return;
  lists_.remove(*list, [&](const Registration& registration) { return registration.listener == listener; });
}

bool EventBus::addEventListener(const std::string& type, const platform::Listener& listener, const std::string& topic) {
  return add(topics_[topic].byType[type], listener);
}

void EventBus::removeEventListener(const std::string& type, const platform::Listener& listener,
                                   const std::string& topic) {
  auto found = topics_.find(topic);
  if (found == topics_.end()) return;
  auto list = found->second.byType.find(type);
  if (list != found->second.byType.end()) remove(&list->second, listener);
}

bool EventBus::addEventClassListener(std::type_index eventClass, const platform::Listener& listener,
                                     const std::string& topic) {
  return add(topics_[topic].byClass[eventClass], listener);
}

void EventBus::removeEventClassListener(std::type_index eventClass, const platform::Listener& listener,
                                        const std::string& topic) {
  auto found = topics_.find(topic);
  if (found == topics_.end()) return;
  auto list = found->second.byClass.find(eventClass);
  if (list != found->second.byClass.end()) remove(&list->second, listener);
}

bool EventBus::dispatchEvent(platform::Event& event, const std::string& topic) {
  auto found = topics_.find(topic);
  if (found == topics_.end()) return false;
  TopicListeners& listeners = found->second;
  auto typeList = listeners.byType.find(event.type());
  // typeid gives the event's dynamic class, so a listener registered for a base class is not
  // called for a derived event.
  auto classList = listeners.byClass.find(std::type_index(typeid(event)));
  List* byType = typeList == listeners.byType.end() ? nullptr : &typeList->second;
  List* byClass = classList == listeners.byClass.end() ? nullptr : &classList->second;
  if (!byType && !byClass) return false;

  // Must be in place before any listener runs, so that removals made inside the calls only mark
  // records. The counts below are fixed now, which leaves listeners added during the calls for a
  // later dispatch.
  Lists::Dispatch dispatch(lists_);
  const std::size_t typeCount = byType ? byType->size() : 0;
  const std::size_t classCount = byClass ? byClass->size() : 0;
  std::size_t t = 0;
  std::size_t c = 0;
  bool delivered = false;
  // Both lists are in registration order; merging them keeps one order across the two kinds.
  while (t < typeCount || c < classCount) {
    // Takes the lower order, or whatever is left once one list runs out: type orders 0 and 3 with
    // class order 1 are called as 0, 1, 3.
    const bool takeType = c >= classCount || (t < typeCount && (*byType)[t].order < (*byClass)[c].order);
    const Registration& next = takeType ? (*byType)[t++] : (*byClass)[c++];
    if (next.isRemoved) continue;
    // The list may grow under the call and move its records: hold the handle, not the record.
    const platform::Listener hold = next.listener;
    delivered = true;
    (*hold)(event);
  }
  return delivered;
}

}  // namespace zandle::core::eventbus
