#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/IApplicationContext.h"
#include "core/eventbus/EventBus.h"
#include "core/eventbus/ITovEventBus.h"
#include "core/eventbus/ListenerHolder.h"
#include "core/eventbus/MarkAndPurge.h"
#include "core/poolmanager/IPoolManager.h"

namespace zandle::core::eventbus {

// The bus: the runtime side over `EventBus`, plus giving poolable events back to their pool, and the
// display side's own table.
class EventBusProxy : public ITovEventBus {
 public:
  static constexpr const char* PARAM_USE_POOLMANAGER = "param.EventBusModule.usePoolManager";

  // The context outlives the bus (it owns the module that owns it).
  EventBusProxy(core::IApplicationContext* context, core::ParametersPtr parameters);
  EventBusProxy(const EventBusProxy&) = delete;
  EventBusProxy& operator=(const EventBusProxy&) = delete;

  bool addEventListener(const std::string& type, const platform::Listener& listener, bool useWeakReference = false,
                        const std::string& topic = NO_TOPIC) override;
  void removeEventListener(const std::string& type, const platform::Listener& listener,
                           const std::string& topic = NO_TOPIC) override;
  bool addEventClassListener(std::type_index eventClass, const platform::Listener& listener,
                             bool useWeakReference = false, const std::string& topic = NO_TOPIC) override;
  void removeEventClassListener(std::type_index eventClass, const platform::Listener& listener,
                                const std::string& topic = NO_TOPIC) override;
  bool dispatchEvent(std::shared_ptr<platform::Event> event, const std::string& topic = NO_TOPIC) override;

  void addSceneEventListener(const std::string& type, const platform::Listener& listener,
                             const std::string& topic = NO_TOPIC) override;
  void removeSceneEventListener(const std::string& type, const platform::Listener& listener,
                                const std::string& topic = NO_TOPIC) override;
  void removeAllSceneEventListeners() override;
  void dispatchSceneEvent(platform::Event& event, const std::string& topic = NO_TOPIC) override;
  void dispatchSceneEventWith(const std::string& type, std::any data = {},
                              const std::string& topic = NO_TOPIC) override;

  // Drops the display records marked removed; runs when the outermost display dispatch ends.
  void commitRemovingOfSceneEventListeners();

 private:
  using SceneLists = MarkAndPurge<ListenerHolder>;
  using SceneListenerList = SceneLists::List;

  SceneListenerList* findSceneList(const std::string& type, const std::string& topic);
  void giveBackToPool(const std::shared_ptr<platform::Event>& event);

  EventBus bus_;
  core::IApplicationContext* context_;
  std::shared_ptr<poolmanager::IPoolManager> poolManager_;
  core::ParametersPtr parameters_;
  bool _prmUsePoolManager = false;
  // type -> topic ("" for none) -> records. Node-based maps, so a list stays put while others are
  // added during a dispatch; during one, records are only marked until the purge, as on the runtime
  // side, with a depth of its own.
  std::unordered_map<std::string, std::unordered_map<std::string, SceneListenerList>> _sceneEventListeners;
  SceneLists sceneLists_;
};

}  // namespace zandle::core::eventbus
