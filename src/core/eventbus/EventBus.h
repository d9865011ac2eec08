#pragma once

#include <cstdint>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "core/eventbus/MarkAndPurge.h"
#include "platform/Event.h"

namespace zandle::core::eventbus {

// The runtime side of the bus: listeners by event type and by exact event class, per topic, called
// synchronously in one registration order across both kinds.
//
// Re-entrancy: lists are walked by position up to the length they had when the dispatch began, and
// each listener's handle is held for its call. During a dispatch a removal only marks the record; the
// marked records are dropped when the outermost dispatch ends, also when a listener throws.
class EventBus {
 public:
  EventBus() = default;
  EventBus(const EventBus&) = delete;
  EventBus& operator=(const EventBus&) = delete;

  bool addEventListener(const std::string& type, const platform::Listener& listener, const std::string& topic);
  void removeEventListener(const std::string& type, const platform::Listener& listener, const std::string& topic);
  bool addEventClassListener(std::type_index eventClass, const platform::Listener& listener, const std::string& topic);
  void removeEventClassListener(std::type_index eventClass, const platform::Listener& listener,
                                const std::string& topic);
  // Gives whether any listener was called.
  bool dispatchEvent(platform::Event& event, const std::string& topic);

 private:
  struct Registration {
    platform::Listener listener;
    std::uint64_t order;
    bool isRemoved;
  };
  using Lists = MarkAndPurge<Registration>;
  using List = Lists::List;
  struct TopicListeners {
    std::unordered_map<std::string, List> byType;
    std::unordered_map<std::type_index, List> byClass;
  };

  bool add(List& list, const platform::Listener& listener);
  void remove(List* list, const platform::Listener& listener);

  // Node-based maps: a list stays where it is while others are added, so pointers to it hold.
  std::unordered_map<std::string, TopicListeners> topics_;
  Lists lists_;
  std::uint64_t nextOrder_ = 0;
};

}  // namespace zandle::core::eventbus
