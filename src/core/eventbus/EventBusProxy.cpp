#include "core/eventbus/EventBusProxy.h"

#include <algorithm>

#include "core/poolmanager/IPoolable.h"

namespace zandle::core::eventbus {

EventBusProxy::EventBusProxy(core::IApplicationContext* context, core::ParametersPtr parameters)
    : context_(context), parameters_(std::move(parameters)) {
  if (!parameters_) return;
  // Only the boolean true turns pooling on; a text or a number does not.
  const std::any* flag = parameters_->find(PARAM_USE_POOLMANAGER);
  _prmUsePoolManager = flag && flag->type() == typeid(bool) && std::any_cast<bool>(*flag);
  if (context_) poolManager_ = context_->getRealization<poolmanager::IPoolManager>();
}

bool EventBusProxy::addEventListener(const std::string& type, const platform::Listener& listener, bool,
                                     const std::string& topic) {
  return bus_.addEventListener(type, listener, topic);
}

void EventBusProxy::removeEventListener(const std::string& type, const platform::Listener& listener,
                                        const std::string& topic) {
  bus_.removeEventListener(type, listener, topic);
}

bool EventBusProxy::addEventClassListener(std::type_index eventClass, const platform::Listener& listener, bool,
                                          const std::string& topic) {
  return bus_.addEventClassListener(eventClass, listener, topic);
}

void EventBusProxy::removeEventClassListener(std::type_index eventClass, const platform::Listener& listener,
                                             const std::string& topic) {
  bus_.removeEventClassListener(eventClass, listener, topic);
}

bool EventBusProxy::dispatchEvent(std::shared_ptr<platform::Event> event, const std::string& topic) {
  if (!event) return false;
  const bool delivered = bus_.dispatchEvent(*event, topic);
  if (_prmUsePoolManager) giveBackToPool(event);
  return delivered;
}

void EventBusProxy::giveBackToPool(const std::shared_ptr<platform::Event>& event) {
  auto poolable = std::dynamic_pointer_cast<poolmanager::IPoolable>(event);
  if (!poolable) return;
  // The pool-manager module completes after this one, so the first ask, made with the bus, finds none.
  if (!poolManager_ && context_) poolManager_ = context_->getRealization<poolmanager::IPoolManager>();
  if (poolManager_) poolManager_->returnObject(poolable);
}

EventBusProxy::SceneListenerList* EventBusProxy::findSceneList(const std::string& type, const std::string& topic) {
  auto byType = _sceneEventListeners.find(type);
  if (byType == _sceneEventListeners.end()) return nullptr;
  auto list = byType->second.find(topic);
  return list == byType->second.end() ? nullptr : &list->second;
}

void EventBusProxy::addSceneEventListener(const std::string& type, const platform::Listener& listener,
                                          const std::string& topic) {
  if (!listener) return;
  SceneListenerList& list = _sceneEventListeners[type][topic];
  for (const auto& holder : list)
    if (holder.callback == listener && !holder.isRemoved) return;
  list.push_back(ListenerHolder{listener, false});
}

void EventBusProxy::removeSceneEventListener(const std::string& type, const platform::Listener& listener,
                                             const std::string& topic) {
  SceneListenerList* list = findSceneList(type, topic);
  if (!list) return;
  sceneLists_.remove(*list, [&](const ListenerHolder& holder) { return holder.callback == listener; });
}

void EventBusProxy::removeAllSceneEventListeners() {
  if (!sceneLists_.dispatching()) {
    _sceneEventListeners.clear();
    sceneLists_.forget();
    return;
  }
  // A dispatch is walking one of these lists: mark everything and let the purge drop it. Listeners
  // added after this call are kept.
  for (auto& [type, byTopic] : _sceneEventListeners) {
    for (auto& [topic, list] : byTopic) sceneLists_.markAll(list);
  }
}

void EventBusProxy::dispatchSceneEvent(platform::Event& event, const std::string& topic) {
  SceneLists::Dispatch dispatch(sceneLists_);
  SceneListenerList* list = findSceneList(event.type(), topic);
  if (!list) return;
  const std::size_t count = list->size();
  for (std::size_t i = 0; i < count; ++i) {
    const ListenerHolder& holder = (*list)[i];
    if (holder.isRemoved || !holder.callback) continue;
    // The list may grow under the call and move its records: hold the handle, not the record.
    const platform::Listener hold = holder.callback;
    (*hold)(event);
  }
}

void EventBusProxy::dispatchSceneEventWith(const std::string& type, std::any data, const std::string& topic) {
  platform::Event event(type, false, std::move(data));
  dispatchSceneEvent(event, topic);
}

// Called from inside a dispatch it would shift the list being walked; the outermost one purges.
void EventBusProxy::commitRemovingOfSceneEventListeners() { sceneLists_.purge(); }

}  // namespace zandle::core::eventbus
