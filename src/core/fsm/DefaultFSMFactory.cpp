/*
 * Builds machines that share one bus and one pool manager, and supplies the events those machines
 * announce their moves with. `create` registers the factory with the pool manager under both event
 * types, and the pools get new events through `createObject`. A machine from `createFSM` then
 * draws on these pools at each move.
 */
#include "core/fsm/DefaultFSMFactory.h"

#include "core/fsm/DefaultFSM.h"
#include "core/fsm/FSMEvent.h"
#include "core/poolmanager/QualifiedClassName.h"

namespace zandle::core::fsm {

namespace {
constexpr int POOL_INITIAL_CAPACITY = 20;
constexpr int POOL_INCREMENT = 2;
}  // namespace

std::shared_ptr<DefaultFSMFactory> DefaultFSMFactory::create(std::shared_ptr<eventbus::ITovEventBus> eventBus,
                                                             std::shared_ptr<poolmanager::IPoolManager> poolManager) {
  // The pool manager is copied here, not moved, because the registration below still needs it.
  auto factory = std::make_shared<DefaultFSMFactory>(Key{}, std::move(eventBus), poolManager);
  if (poolManager) {
    const std::string& eventType = poolmanager::qualifiedClassName<FSMEvent>();
    // The info text must equal what `announce` asks for and what `FSMEvent::getObjectInfo`
    // returns, or events would miss their pool.
    for (const char* info : {FSMEvent::BEFORE_STATE_CHANGE, FSMEvent::AFTER_STATE_CHANGE})
      poolManager->registerObjectPool(eventType, std::string(info), factory, POOL_INITIAL_CAPACITY, POOL_INCREMENT);
  }
  return factory;
}

DefaultFSMFactory::DefaultFSMFactory(Key, std::shared_ptr<eventbus::ITovEventBus> eventBus,
                                     std::shared_ptr<poolmanager::IPoolManager> poolManager)
    : eventBus_(std::move(eventBus)), poolManager_(std::move(poolManager)) {}

std::shared_ptr<IFSM> DefaultFSMFactory::createFSM(const std::string& name, IFSMConfiguration& configuration,
                                                   const std::string& topic) {
  auto machine = std::make_shared<DefaultFSM>(name, eventBus_, poolManager_, topic);
  // Enters the initial state before the caller has the machine; an error from `validate` or
  // `enter` passes through and no machine is returned.
  machine->initialaize(configuration);
  return machine;
}

std::shared_ptr<poolmanager::IPoolable> DefaultFSMFactory::createObject(const std::string& objectType,
                                                                        const poolmanager::ObjectInfo& objectInfo) {
  // The info is tested for presence before it is dereferenced; an unknown class or type yields
  // null, not an error.
  if (objectType != poolmanager::qualifiedClassName<FSMEvent>() || !objectInfo) return nullptr;
  if (*objectInfo == FSMEvent::AFTER_STATE_CHANGE || *objectInfo == FSMEvent::BEFORE_STATE_CHANGE)
    return std::make_shared<FSMEvent>(*objectInfo);
  return nullptr;
}

}  // namespace zandle::core::fsm
