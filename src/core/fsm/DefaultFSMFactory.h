#pragma once

#include <memory>

#include "core/eventbus/ITovEventBus.h"
#include "core/fsm/IFSMFactory.h"
#include "core/poolmanager/IObjectFactory.h"
#include "core/poolmanager/IPoolManager.h"

namespace zandle::core::fsm {

// Makes machines, and the change events for their two pools. Made by `create`, because the pools
// refer to it weakly and need it held by shared_ptr when they are registered.
class DefaultFSMFactory : public IFSMFactory,
                          public poolmanager::IObjectFactory,
                          public std::enable_shared_from_this<DefaultFSMFactory> {
  struct Key {
    explicit Key() = default;
  };

 public:
  static std::shared_ptr<DefaultFSMFactory> create(std::shared_ptr<eventbus::ITovEventBus> eventBus,
                                                   std::shared_ptr<poolmanager::IPoolManager> poolManager);
  DefaultFSMFactory(Key, std::shared_ptr<eventbus::ITovEventBus> eventBus,
                    std::shared_ptr<poolmanager::IPoolManager> poolManager);

  std::shared_ptr<IFSM> createFSM(const std::string& name, IFSMConfiguration& configuration,
                                  const std::string& topic = eventbus::ITovEventBus::NO_TOPIC) override;
  std::shared_ptr<poolmanager::IPoolable> createObject(const std::string& objectType,
                                                       const poolmanager::ObjectInfo& objectInfo) override;

 private:
  std::shared_ptr<eventbus::ITovEventBus> eventBus_;
  std::shared_ptr<poolmanager::IPoolManager> poolManager_;
};

}  // namespace zandle::core::fsm
